#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares an enumeration, numbered from 0, whose names are known at run time. Use it at namespace scope:
///     NAMED_ENUM(Weather, Clear, Rain, Snow);
#define NAMED_ENUM(Type, ...)                                 \
    enum class Type { __VA_ARGS__ };                          \
    inline const ::engine::EnumNames& NamesOf(Type) {         \
        static const ::engine::EnumNames names(#__VA_ARGS__); \
        return names;                                         \
    }                                                         \
    static_assert(true)

namespace engine {

/// The names of one NAMED_ENUM, in order.
class EnumNames {
public:
    explicit EnumNames(std::string_view commaSeparated);

    int Count() const { return static_cast<int>(names.size()); }
    /// Empty for a number outside the enumeration.
    std::string_view Name(int number) const { return number >= 0 && number < Count() ? names[number] : ""; }
    std::optional<int> Find(std::string_view name) const;

private:
    std::vector<std::string_view> names;
    std::vector<int> alphabetical;
};

template <class E>
concept NamedEnum = requires(E value) {
    NamesOf(value);
};

template <NamedEnum E>
std::string_view NameOf(E value) {
    return NamesOf(value).Name(static_cast<int>(value));
}

template <NamedEnum E>
int EnumCount() {
    return NamesOf(E{}).Count();
}

/// Exact and case-sensitive.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> number = NamesOf(E{}).Find(name);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

/// The checked way from a number of a save, server or partner to a value.
template <NamedEnum E>
std::optional<E> EnumFromNumber(int number) {
    return number >= 0 && number < EnumCount<E>() ? std::optional(static_cast<E>(number)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int number = 0; number < EnumCount<E>(); ++number) values.push_back(static_cast<E>(number));
    return values;
}

}  // namespace engine
