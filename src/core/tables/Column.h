#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>
#include <utility>

namespace column_detail {

template <class T>
constexpr std::optional<T> AsOptional(const T& cell) {
    return cell;
}

template <class T>
constexpr std::optional<T> AsOptional(const std::optional<T>& cell) {
    return cell;
}

template <const auto& Records, auto Member>
constexpr auto Extract() {
    using Key = std::remove_cvref_t<decltype(Records[0].key)>;
    using Value = typename decltype(AsOptional(Records[0].*Member))::value_type;
    constexpr auto kCount =
        std::ranges::count_if(Records, [](const auto& record) { return AsOptional(record.*Member).has_value(); });

    std::array<std::pair<Key, Value>, kCount> rows{};
    auto row = rows.begin();
    for (const auto& record : Records) {
        if (const auto cell = AsOptional(record.*Member)) *row++ = {record.key, *cell};
    }
    return rows;
}

}  // namespace column_detail

/// The rows of a Table, cut from an array of records that each have a `key`. It lets a seed or a level be described
/// in one place and looked up one property at a time. A record whose member is an empty optional gives no row.
template <const auto& Records, auto Member>
constexpr auto kColumn = column_detail::Extract<Records, Member>();
