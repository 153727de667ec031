/*
 * Fills the box while it rains, holds its amount while snow lies, and otherwise dries it out step
 * by step. The second player's game doesn't run this clock; it takes over the amounts sent to it
 * through ChangeYingdiThings, which ends in the same SetAmount. Fullness and the two filled
 * pictures follow from the amount there, and CurrentKind turns fullness into the kind that is
 * saved.
 */
#include "world_objects/building/BaseBoxWupi.h"

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "level/LevelRules.h"
#include "level/WeatherManager.h"
#include "progress/HideTaskManager.h"
#include "progress/TaskManager.h"
#include "world_objects/Yield.h"

namespace {

// The amount may rise past what counts as full: a box at 20 is still full after ten dry steps (10)
// and stops being so on the eleventh (9).
constexpr float kFullAmount = 10, kMostAmount = 20;

}  // namespace

void BaseBoxWupi::Bind(engine::Fields& field) {
    PlacedWupi::Bind(field);
    field("boxType", boxType);
    field("boxAfter", boxAfter);
    field("boxSnow", boxSnow);
    field.State("currentNum", currentNum);
    field.State("full", full);
}

void BaseBoxWupi::OnFrame() {
    if (!buildFinished || OnlineConstants::IsSecondPlayer()) return;
    countTime -= engine::Time::Delta();
    if (countTime > 0) return;
    countTime = kStepSeconds;

    const WeatherManager& weather = *WeatherManager::instance;
    const float before = currentNum;
    // Rain is tested first, so it fills the box even where snow lies.
    SetAmount(before + (weather.IsRaining() ? weather.level : IsSnowy() ? 0 : -1));
    // At either end of the range the clamp gives the old amount back, and nothing is sent.
    if (currentNum != before) TellPartner(engine::FormatFloat(currentNum));
}

void BaseBoxWupi::SetAmount(float amount) {
    currentNum = std::clamp(amount, 0.f, kMostAmount);
    SetFull(currentNum >= kFullAmount);
}

void BaseBoxWupi::SetFull(bool value) {
    full = value;
    boxAfter->SetActive(full && !IsSnowy());
    boxSnow->SetActive(full && IsSnowy());
}

Wuping BaseBoxWupi::CurrentKind() const {
    return full ? Constants::boxMap.at(boxType) : boxType;
}

bool BaseBoxWupi::IsSnowy() const {
    return Level::Rules().SnowLiesAt(Position());
}

void BaseBoxWupi::SureToPut() {
    SetDownFromBag();
}

void BaseBoxWupi::GetBoxUp() {
    if (Yield::CheckRoom(1)) DoShared(Doing::Caiji);
}

void BaseBoxWupi::SyncDoingCaiji() {
    RemoveSyncNameTag();
    if (full && Level::HasQuest(HideTask::OldManAgain) &&
        HideTaskManager::instance->GetTaskEnd(HideTask::OldManAgain) == 0) {
        HideTaskManager::instance->CheckGetWaterBesideFenmu(Position());
    }
    // Snow is handed over beside the empty box, not as a filled kind from boxMap.
    if (full && IsSnowy()) {
        const int snow = boxType == Wuping::ShupiBox ? 2 : 1;
        Yield::Give({{boxType, 1}, {Wuping::GoodSnow, snow}});
        TaskManager::instance->CheckGetSomeThing(Wuping::GoodSnow, snow);
    } else {
        Yield::Give({{CurrentKind(), 1}});
    }
    Dismantle();
}

void BaseBoxWupi::ChangeYingdiThings(std::string_view command) {
    if (const auto amount = engine::ParseFloat(command)) SetAmount(*amount);
}

void BaseBoxWupi::Save(PlaceSave& record) const {
    record.wpName = engine::NameOf(CurrentKind());
    record.saveData = engine::FormatFloat(currentNum);
    record.isEnd = full;
}

void BaseBoxWupi::Restore(const PlaceSave& record) {
    ChangeYingdiThings(record.saveData);
    // The saved flag has the last word over the fullness worked out from the amount, so it also
    // holds when the text gave no number.
    SetFull(record.isEnd == 1);
}
