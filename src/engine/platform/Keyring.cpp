/*
 * Reads, stores and clears secrets through libsecret's blocking calls, with the library opened on
 * demand. An item is found by two attributes, the owner and the name, so several owners can use
 * the same names side by side. Loading looks for a session bus first, while storing and clearing
 * do not, so they should follow a load that returned a map, as the credential store's thread does.
 */
#include "engine/platform/Keyring.h"

#include <cstdlib>
#include <filesystem>

#include <libsecret/secret.h>

#include "engine/platform/SharedLibrary.h"

namespace engine::Keyring {
namespace {

/// What the keyring uses of libsecret, named as there without the prefix, and of the GLib that it brings. The first
/// call with a session bus opens it, because it takes megabytes that most runs never need.
struct SecretFunctions {
    // Has to come first, since the initialisers below search it in order of declaration.
    SharedLibrary library{"libsecret-1.so.0"};
    decltype(&secret_password_search_sync) password_search_sync = library.Find("secret_password_search_sync");
    decltype(&secret_password_store_sync) password_store_sync = library.Find("secret_password_store_sync");
    decltype(&secret_password_clear_sync) password_clear_sync = library.Find("secret_password_clear_sync");
    decltype(&secret_retrievable_retrieve_secret_sync) retrievable_retrieve_secret_sync =
        library.Find("secret_retrievable_retrieve_secret_sync");
    decltype(&secret_retrievable_get_attributes) retrievable_get_attributes =
        library.Find("secret_retrievable_get_attributes");
    decltype(&secret_value_get_text) value_get_text = library.Find("secret_value_get_text");
    decltype(&secret_value_unref) value_unref = library.Find("secret_value_unref");
    decltype(&g_hash_table_lookup) g_hash_table_lookup = library.Find("g_hash_table_lookup");
    decltype(&g_hash_table_unref) g_hash_table_unref = library.Find("g_hash_table_unref");
    decltype(&g_list_free_full) g_list_free_full = library.Find("g_list_free_full");
    decltype(&g_object_unref) g_object_unref = library.Find("g_object_unref");
    decltype(&g_error_free) g_error_free = library.Find("g_error_free");
};

// These attributes identify an item, and their names must match those passed in the calls below.
// Without flags the schema's own name has to match as well.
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

void Collect(const SecretFunctions& libsecret, SecretRetrievable* item, std::map<std::string, std::string>& secrets) {
    SecretValue* value = libsecret.retrievable_retrieve_secret_sync(item, nullptr, nullptr);
    // An item whose secret cannot be had is left out, and the others still load.
    if (!value) return;
    GHashTable* attributes = libsecret.retrievable_get_attributes(item);
    const auto* name = static_cast<const char*>(libsecret.g_hash_table_lookup(attributes, "name"));
    const char* text = libsecret.value_get_text(value);
    // Copies both strings, which belong to the table and the value released just below.
    if (name && text) secrets[name] = text;
    libsecret.g_hash_table_unref(attributes);
    libsecret.value_unref(value);
}

}  // namespace

// None means that there is no usable keyring, whereas an empty map means one that holds nothing
// for this owner. The credential store ends its thread on the first and goes on syncing on the
// second.
std::optional<std::map<std::string, std::string>> LoadAll(const std::string& owner) {
    if (!HasSessionBus()) return std::nullopt;
    const SecretFunctions* libsecret = SharedLibrary::Load<SecretFunctions>();
    if (!libsecret) return std::nullopt;
    // Without the first flag the search would stop at one match. Unlocking may ask the user for a
    // password, so this call can take long.
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
    GError* error = nullptr;
    GList* items = libsecret->password_search_sync(&kSchema, flags, nullptr, &error, "owner", owner.c_str(), nullptr);
    if (error) {
        libsecret->g_error_free(error);
        return std::nullopt;
    }
    std::map<std::string, std::string> secrets;
    // No matches give a null list, which skips the loop.
    for (GList* item = items; item; item = item->next) {
        Collect(*libsecret, static_cast<SecretRetrievable*>(item->data), secrets);
    }
    // Frees the list's nodes and drops the reference to each item.
    libsecret->g_list_free_full(items, libsecret->g_object_unref);
    return secrets;
}

bool Store(const std::string& owner, const std::string& name, const std::string& secret) {
    const SecretFunctions* libsecret = SharedLibrary::Load<SecretFunctions>();
    // Only for display in keyring tools; lookups go by the attributes.
    const std::string label = name + " of " + owner;
    // Storing under the same owner and name replaces the earlier secret. A failure is reported
    // only as false, without its reason.
    return libsecret &&
           libsecret->password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                          nullptr, "owner", owner.c_str(), "name", name.c_str(), nullptr);
}

void Clear(const std::string& owner, const std::string& name) {
    const SecretFunctions* libsecret = SharedLibrary::Load<SecretFunctions>();
    if (!libsecret) return;
    // The null at the end closes the list of attribute pairs.
    libsecret->password_clear_sync(&kSchema, nullptr, nullptr, "owner", owner.c_str(), "name", name.c_str(), nullptr);
}

}  // namespace engine::Keyring
