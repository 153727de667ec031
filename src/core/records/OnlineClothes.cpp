/*
 * Turns worn clothes into JSON text and back, one table of names and members serving both ways.
 * Writing follows the table's order, while reading looks fields up by name, so their order in the
 * text is free. Reading is all or nothing: one missing or non-integer field gives no record.
 */
#include "core/records/OnlineClothes.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Enum.h"

namespace {

using Json = nlohmann::ordered_json;

/// The pieces under their names, in the record's order, the coat's kind after the coat.
constexpr std::pair<const char*, int OnlineClothes::*> kDays[] = {
    {"yupi", &OnlineClothes::yupi},   {"piyi", &OnlineClothes::piyi}, {"shipin", &OnlineClothes::shipin},
    {"hutui", &OnlineClothes::hutui}, {"shoe", &OnlineClothes::shoe}, {"douli", &OnlineClothes::douli},
};
constexpr std::string_view kCoat = "piyiWuping";
// An index into kDays: the coat's kind goes in after yupi and piyi, ahead of shipin.
constexpr size_t kPiecesBeforeCoat = 2;

}  // namespace

std::string ClothesJson(const OnlineClothes& clothes) {
    Json json = Json::object();
    for (size_t i = 0; i < std::size(kDays); ++i) {
        if (i == kPiecesBeforeCoat) json[std::string(kCoat)] = static_cast<int>(clothes.piyiWuping);
        json[kDays[i].first] = clothes.*kDays[i].second;
    }
    return json.dump();
}

std::optional<OnlineClothes> ClothesFromJson(std::string_view text) {
    // With exceptions off, malformed text parses to a discarded value, which fails the object test
    // below.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto field = [&](std::string_view name) -> std::optional<int> {
        const auto value = json.find(name);
        // 3.0 counts as a float and is refused, 3 is taken.
        if (value == json.end() || !value->is_number_integer()) return std::nullopt;
        return value->get<int>();
    };
    OnlineClothes clothes;
    const auto coat = field(kCoat);
    const std::optional<Wuping> coatKind = coat ? engine::EnumFromNumber<Wuping>(*coat) : std::nullopt;
    if (!coatKind) return std::nullopt;
    clothes.piyiWuping = *coatKind;
    for (const auto& [name, days] : kDays) {
        const auto value = field(name);
        if (!value) return std::nullopt;
        clothes.*days = *value;
    }
    return clothes;
}
