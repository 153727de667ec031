/*
 * Gives typed access to PrefsStore, whose values are variants: reads name the type they expect,
 * and writes pass a value, an amount to add, or nullopt to delete.
 */
#include "persistence/Prefs.h"

#include "persistence/store/PrefsStore.h"

namespace Prefs {
namespace {

// A value of another type counts as absent: for a key that holds a text, GetInt returns its
// fallback although HasKey is true.
template <class T>
std::optional<T> Get(std::string_view key) {
    std::optional<PrefsStore::Value> value = PrefsStore::Instance().Get(key);
    if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
    return std::get<T>(std::move(*value));
}

}  // namespace

bool HasKey(std::string_view key) {
    return PrefsStore::Instance().Get(key).has_value();
}

int GetInt(std::string_view key, int fallback) {
    return Get<int>(key).value_or(fallback);
}

std::optional<std::string> GetString(std::string_view key) {
    return Get<std::string>(key);
}

void SetInt(std::string_view key, int value) {
    PrefsStore::Instance().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    PrefsStore::Instance().Set(key, std::string(value));
}

void AddInt(std::string_view key, int amount) {
    PrefsStore::Instance().Add(key, amount);
}

void DeleteKey(std::string_view key) {
    PrefsStore::Instance().Set(key, std::nullopt);
}

}  // namespace Prefs
