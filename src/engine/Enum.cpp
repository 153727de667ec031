/*
 * Turns an enumeration's comma-separated names into a list indexed by number, with a second list
 * of numbers sorted by name for Find's binary search.
 */
#include "engine/Enum.h"

#include <algorithm>
#include <numeric>

#include "engine/Strings.h"

namespace engine {

EnumNames::EnumNames(std::string_view commaSeparated) {
    for (std::string_view name : Split(commaSeparated, ",")) {
        // A trailing comma leaves an empty piece, which must not count as a value.
        if (!Trim(name).empty()) names.push_back(Trim(name));
    }
    // For Clear, Rain, Blue this becomes 2, 0, 1.
    alphabetical.resize(names.size());
    std::iota(alphabetical.begin(), alphabetical.end(), 0);
    std::ranges::sort(alphabetical, {}, [this](int number) { return names[number]; });
}

std::optional<int> EnumNames::Find(std::string_view name) const {
    const auto found = std::ranges::lower_bound(alphabetical, name, {}, [this](int number) { return names[number]; });
    if (found == alphabetical.end() || names[*found] != name) return std::nullopt;
    return *found;
}

}  // namespace engine
