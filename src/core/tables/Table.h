#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

// Read-only containers that are complete at compile time, so that nothing depends on the order of start-up.
// They are walked in the order of their rows, and are small enough to be searched that way too.

/// A set of values over an array that outlives it.
template <class T>
class Group : public std::span<const T> {
public:
    using std::span<const T>::span;

    constexpr bool contains(const T& value) const { return std::ranges::find(*this, value) != this->end(); }
};

/// Up to `Capacity` values held in place: a list inside a row of a table.
template <class T, std::size_t Capacity>
class SmallList {
public:
    using value_type = T;

    constexpr SmallList() = default;
    constexpr SmallList(std::initializer_list<T> list) : count(list.size()) { std::ranges::copy(list, values.begin()); }

    constexpr const T* begin() const { return values.data(); }
    constexpr const T* end() const { return values.data() + count; }
    constexpr std::size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }

private:
    std::array<T, Capacity> values{};
    std::size_t count = 0;
};

/// Map lookups over a list of (key, value) pairs.
template <class Rows>
class KeyedRows : public Rows {
public:
    using Key = typename Rows::value_type::first_type;
    using Value = typename Rows::value_type::second_type;
    using Rows::Rows;

    /// Null for a key without a row.
    constexpr const Value* Find(Key key) const {
        for (const auto& row : *this) {
            if (row.first == key) return &row.second;
        }
        return nullptr;
    }

    constexpr bool contains(Key key) const { return Find(key) != nullptr; }

    /// Throws std::out_of_range for a key without a row.
    constexpr const Value& at(Key key) const {
        const Value* value = Find(key);
        if (!value) throw std::out_of_range("The table has no row for this key");
        return *value;
    }

    constexpr Value ValueOr(Key key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// The key of the first row that holds `value`.
    constexpr std::optional<Key> KeyOf(const Value& value) const {
        for (const auto& row : *this) {
            if (row.second == value) return row.first;
        }
        return std::nullopt;
    }

    constexpr bool ContainsValue(const Value& value) const { return KeyOf(value).has_value(); }
};

/// A map over an array of pairs that outlives it.
template <class Key, class Value>
using Table = KeyedRows<std::span<const std::pair<Key, Value>>>;

/// A map of up to `Capacity` pairs held in place.
template <class Key, class Value, std::size_t Capacity>
using SmallTable = KeyedRows<SmallList<std::pair<Key, Value>, Capacity>>;
