#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The preference store by key: integers and texts. Game code goes through PrefsUtil; this is for it, for the
/// account's own keys and for the cloud backup, which copies keys by name. Safe on any thread.
namespace Prefs {

bool HasKey(std::string_view key);
/// `fallback` when the key is absent or holds a text.
int GetInt(std::string_view key, int fallback = 0);
/// None when the key is absent or holds an integer.
std::optional<std::string> GetString(std::string_view key);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
/// For counters that both a save and ordinary play change: an amount added now does not carry an unfinished save's
/// amount to the disk with it, as reading and storing the sum would. An absent key counts as 0.
void AddInt(std::string_view key, int amount);
void DeleteKey(std::string_view key);

}  // namespace Prefs
