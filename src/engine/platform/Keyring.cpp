#include "engine/platform/Keyring.h"

#include <cstdlib>
#include <filesystem>

#include <libsecret/secret.h>

namespace engine::Keyring {
namespace {

const SecretSchema kSchema = {
    .name = "velunder.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"owner", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// Without a session bus the library would try to launch one, which can hang.
bool HasSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    std::error_code unreadable;
    return runtimeFolder && std::filesystem::exists(std::filesystem::path(runtimeFolder) / "bus", unreadable);
}

void Collect(SecretRetrievable* item, std::map<std::string, std::string>& secrets) {
    SecretValue* value = secret_retrievable_retrieve_secret_sync(item, nullptr, nullptr);
    if (!value) return;
    GHashTable* attributes = secret_retrievable_get_attributes(item);
    const auto* name = static_cast<const char*>(g_hash_table_lookup(attributes, "name"));
    const char* secret = secret_value_get_text(value);
    if (name && secret) secrets[name] = secret;
    g_hash_table_unref(attributes);
    secret_value_unref(value);
}

}  // namespace

std::optional<std::map<std::string, std::string>> LoadAll(const std::string& owner) {
    if (!HasSessionBus()) return std::nullopt;
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
    GError* error = nullptr;
    GList* items = secret_password_search_sync(&kSchema, flags, nullptr, &error, "owner", owner.c_str(), nullptr);
    if (error) {
        g_error_free(error);
        return std::nullopt;
    }
    std::map<std::string, std::string> secrets;
    for (GList* item = items; item; item = item->next) Collect(static_cast<SecretRetrievable*>(item->data), secrets);
    g_list_free_full(items, g_object_unref);
    return secrets;
}

bool Store(const std::string& owner, const std::string& name, const std::string& secret) {
    const std::string label = name + " of " + owner;
    return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                      nullptr, "owner", owner.c_str(), "name", name.c_str(), nullptr);
}

void Clear(const std::string& owner, const std::string& name) {
    secret_password_clear_sync(&kSchema, nullptr, nullptr, "owner", owner.c_str(), "name", name.c_str(), nullptr);
}

}  // namespace engine::Keyring
