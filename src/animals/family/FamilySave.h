#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The family between two visits of a level, and its stored text: "0|1|12.5,40.25,640.4,380.2|0,0,120.3,80.5".
struct FamilySave {
    enum class Son { WithMother, WithFather, Lost };

    struct Member {
        float x = 0, z = 0, shiwu = 0, water = 0;

        bool operator==(const Member&) const = default;
    };

    Son son = Son::WithMother;
    bool sefraSits = false;
    Member sefra, tovi;  ///< The son has a place only while he is lost.

    /// None for a text with too few fields or a bad number. Whatever is extra is ignored.
    static std::optional<FamilySave> Parse(std::string_view text);
    std::string ToText() const;
    bool operator==(const FamilySave&) const = default;
};
