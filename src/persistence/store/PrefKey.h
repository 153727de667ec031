#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "persistence/Prefs.h"

/// An integer preference and what it reads as while absent.
template <class Name>
struct BasicIntKey {
    Name name;
    int fallback = 0;

    bool Exists() const { return Prefs::HasKey(name); }
    int Get() const { return Prefs::GetInt(name, fallback); }
    /// For the keys that their first read creates.
    int GetOrCreate() const {
        if (!Exists()) Set(fallback);
        return Get();
    }
    void Set(int value) const { Prefs::SetInt(name, value); }
    void Add(int amount) const { Prefs::AddInt(name, amount); }
    void Delete() const { Prefs::DeleteKey(name); }
};

using IntKey = BasicIntKey<std::string_view>;

/// A family of integer preferences, named by a prefix and a suffix such as the level.
struct IntKeys {
    std::string_view prefix;
    int fallback = 0;

    template <class Suffix>
    BasicIntKey<std::string> operator[](const Suffix& suffix) const {
        return {fmt::format("{}{}", prefix, suffix), fallback};
    }
};

/// A text preference that reads as empty while absent.
struct TextKey {
    std::string_view name;

    bool Exists() const { return Prefs::HasKey(name); }
    std::string Get() const { return Prefs::GetString(name).value_or(""); }
    void Set(std::string_view value) const { Prefs::SetString(name, value); }
    void Delete() const { Prefs::DeleteKey(name); }
};
