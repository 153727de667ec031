#include "core/records/PlaceSave.h"

#include <nlohmann/json.hpp>

std::string ToJson(const PlaceSave& record) {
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
