// PlaceManager: the texts in which the player's tools and stats are saved and sent to the host. The bag writes its own.

#include <fmt/ranges.h>

#include "core/SavedCounts.h"
#include "level/PlaceManager.h"
#include "level/place/SavedNumbers.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/tools/ToolManager.h"
#include "player/vitals/HealthManager.h"

namespace {

// Whether an owned tool whose number has reached 0 drops out of the saved text or is written with
// its 0.
enum class WhenSpent { Gone, Kept };

/// Calls `visit(name, tool, its number, whenSpent)` for each tool, in the saved order.
void ForEachTool(const auto& visit) {
    ToolDefaultManager& durable = *ToolDefaultManager::instance;
    ToolManager& held = *ToolManager::instance;
    // The names are the keys of the saved text and `InitToolData` compares them exactly, so
    // renaming one would lose that tool from existing saves.
    visit("ToolKnife", *durable.knife, durable.knife->num, WhenSpent::Gone);
    visit("ToolAx", *durable.ax, durable.ax->num, WhenSpent::Gone);
    visit("ToolWadiqi", *durable.wadiqi, durable.wadiqi->num, WhenSpent::Gone);
    visit("ToolHigh", *durable.highTool, durable.highTool->num, WhenSpent::Gone);
    visit("ToolWorm", *durable.worm, durable.worm->num, WhenSpent::Gone);
    visit("ToolNeedle", *durable.needle, durable.needle->num, WhenSpent::Gone);
    // This tool is measured by `time` instead of `num`; both visitors take the number as an int,
    // so it is saved whole.
    visit("ToolFire", *held.toolHuoba, held.toolHuoba->time, WhenSpent::Gone);
    visit("ToolStone", *held.toolStone, held.toolStone->num, WhenSpent::Gone);
    visit("ToolZuzi", *held.toolZuzi, held.toolZuzi->num, WhenSpent::Gone);
    visit("ToolBaozhu", *held.toolBaozhu, held.toolBaozhu->num, WhenSpent::Gone);
    visit("ToolGong", *held.toolGong, held.toolGong->num, WhenSpent::Kept);
    visit("ToolFishing", *held.toolFish, held.toolFish->num, WhenSpent::Kept);
}

}  // namespace

// Looks up each saved entry among all the tools. Unknown names and negative numbers are passed
// over, and a tool that the text does not mention is left as it is.
void PlaceManager::InitToolData(std::string_view text) {
    for (const auto& saved : ParseCounts(text)) {
        ForEachTool([&](std::string_view name, auto& tool, int, WhenSpent) {
            if (name == saved.first && saved.second >= 0) tool.SetSaveDataEnable(saved.second);
        });
    }
}

void PlaceManager::InitHealthData(std::string_view text) {
    const SavedNumbers saved(text);
    // A shorter text changes nothing at all, while a single unreadable field among four keeps that
    // stat's current value.
    if (saved.size() < 4) return;
    HealthManager& stats = *HealthManager::instance;
    stats.ReloadSaveData(saved.ValueOr(0, stats.myShiwuNum), saved.ValueOr(1, stats.myWaterNum),
                         saved.ValueOr(2, stats.myTiliNum), saved.ValueOr(3, stats.myHealthNum));
}

std::string PlaceManager::GetToolInfo() {
    std::vector<std::string> entries;
    ForEachTool([&](std::string_view name, const auto& tool, int number, WhenSpent whenSpent) {
        // At 0, an owned knife is left out, but an owned `toolGong` is written as "ToolGong:0" and
        // so is still there after loading.
        if (tool.IsOwned() && (number > 0 || whenSpent == WhenSpent::Kept)) {
            entries.push_back(fmt::format("{}:{}", name, number));
        }
    });
    return fmt::format("{}", fmt::join(entries, ","));
}

std::string PlaceManager::GetMyTiliInfo() {
    const HealthManager& stats = *HealthManager::instance;
    // The order is fixed: `InitHealthData` reads the fields by index, and `TryToHelpNpc` takes
    // food, water and health from 0, 1 and 3.
    return SavedNumbers::Join({stats.myShiwuNum, stats.myWaterNum, stats.myTiliNum, stats.myHealthNum});
}
