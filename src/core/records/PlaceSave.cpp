/*
 * Turns the saved records of placed things and of soil plots into JSON text for the partner, and
 * reads such text back. Both readers parse the text first, then pass each field through one
 * checked reader and give up at the first field it refuses, so a caller gets a complete record or
 * none. Writers and readers spell the same keys separately, so a key renamed on one side has to be
 * renamed on the other. The plot's counters are the exception: both directions walk one shared
 * list.
 */
#include "core/records/PlaceSave.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/records/OnlinePlayer2Info.h"
#include "core/records/PlacePlantParam.h"

namespace {

using Json = nlohmann::json;

/// Reads one field of a partner's record; false when it is missing, of another type or out of range.
template <class T>
bool Take(const Json& json, std::string_view name, T& field) {
    const auto value = json.find(std::string(name));
    if (value == json.end()) return false;
    if constexpr (std::is_same_v<T, std::string>) {
        // The limit counts bytes, not characters, and a text of exactly kMaxText still passes.
        if (!value->is_string() || value->get_ref<const std::string&>().size() > OnlinePlayer2Info::kMaxText)
            return false;
        field = value->get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value->is_boolean()) return false;
        field = value->get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        // A whole number such as 3 is accepted for a float field too.
        if (!value->is_number()) return false;
        const double number = value->get<double>();
        // The test is negated so that a NaN, for which the comparison is false, is refused as
        // well; 1e6 itself passes.
        if (!(std::abs(number) <= 1e6)) return false;
        field = static_cast<float>(number);
    } else {
        // Goes by how the number was written: 5 passes, but 5.0 is parsed as floating point and
        // refused.
        if (!value->is_number_integer()) return false;
        const std::int64_t number = value->get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
        field = static_cast<int>(number);
    }
    return true;
}

Json Parse(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which the readers'
    // is_object test turns down.
    return Json::parse(text, nullptr, false);
}

}  // namespace

std::string ToJson(const PlaceSave& record) {
    // The ordered type keeps the keys in this order, where plain json would sort them. A float is
    // widened to double, so 0.1f goes out as 0.10000000149011612 and narrows back to the same
    // float.
    return nlohmann::ordered_json{{"wpName", record.wpName},
                                  {"x", record.x},
                                  {"y", record.y},
                                  {"z", record.z},
                                  {"saveData", record.saveData},
                                  {"lastPutDay", record.lastPutDay},
                                  {"checkPutDay", record.checkPutDay},
                                  {"isEnd", record.isEnd},
                                  {"isFrozen", record.isFrozen}}
        .dump();
}

std::optional<PlaceSave> PlaceSaveFromJson(std::string_view text) {
    const Json json = Parse(text);
    PlaceSave record;
    if (!json.is_object() || !Take(json, "wpName", record.wpName) || !Take(json, "x", record.x) ||
        !Take(json, "y", record.y) || !Take(json, "z", record.z) || !Take(json, "saveData", record.saveData) ||
        !Take(json, "lastPutDay", record.lastPutDay) || !Take(json, "checkPutDay", record.checkPutDay) ||
        !Take(json, "isEnd", record.isEnd)) {
        return std::nullopt;
    }
    // Older games leave the frozen flag out.
    if (json.contains("isFrozen") && !Take(json, "isFrozen", record.isFrozen)) return std::nullopt;
    // When the key is absent, isFrozen still has its default, false.
    return record;
}

std::string ToJson(const PlacePlantParam& record) {
    nlohmann::ordered_json json{{"wpTag", record.wpTag},
                                {"wpType", record.wpType},
                                {"plantName", static_cast<int>(record.plantName)},
                                {"prefabName", record.prefabName},
                                {"pos", {{"x", record.pos.x}, {"y", record.pos.y}, {"z", record.pos.z}}},
                                {"scale", record.scale}};
    // A counter added to kCounters is written here and demanded by PlantParamFromJson, so a text
    // without it is then refused.
    for (const auto& [name, field] : PlacePlantParam::kCounters) json[std::string(name)] = record.*field;
    return json.dump();
}

std::optional<PlacePlantParam> PlantParamFromJson(std::string_view text) {
    const Json json = Parse(text);
    PlacePlantParam record;
    // Take has no branch for enums, so the plant is read as an int and converted afterwards.
    int plant = 0;
    if (!json.is_object() || !Take(json, "wpTag", record.wpTag) || !Take(json, "wpType", record.wpType) ||
        !Take(json, "plantName", plant) || !Take(json, "prefabName", record.prefabName) ||
        !Take(json, "scale", record.scale)) {
        return std::nullopt;
    }
    const std::optional<Wuping> plantName = engine::EnumFromNumber<Wuping>(plant);
    const auto pos = json.find("pos");
    // The end test has to come before pos is dereferenced.
    if (!plantName || pos == json.end() || !pos->is_object() || !Take(*pos, "x", record.pos.x) ||
        !Take(*pos, "y", record.pos.y) || !Take(*pos, "z", record.pos.z)) {
        return std::nullopt;
    }
    record.plantName = *plantName;
    for (const auto& [name, field] : PlacePlantParam::kCounters) {
        if (!Take(json, name, record.*field)) return std::nullopt;
    }
    return record;
}
