/*
 * Gathers the small steps that several parts of the survivor share: countdowns, draws of chance,
 * messages, costs, and gains with their counting toward tasks. They keep no state of their own and
 * mostly pass the call on to the manager in charge.
 */
#include "player/people/Rules.h"

#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "hud/GMManager.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "level/LevelNumbers.h"
#include "level/LevelRules.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "progress/HideTaskManager.h"
#include "progress/TaskManager.h"

bool IsInLevel() {
    return !Level::Rules().lesson;
}

bool HasPerfected(int level) {
    return !OnlineConstants::IsSecondPlayer() && Level::IsPerfect(level);
}

bool CountDown(float& seconds) {
    // The rest is not held at zero: 0.01 seconds less a step of 0.02 leaves -0.01 and gives true,
    // as does each later call until the countdown is set anew.
    seconds -= engine::Time::Delta();
    return seconds <= 0;
}

bool Happens(float chance) {
    // A chance of 0.2 needs a draw below 20; a chance of 0 never happens, since no draw is below
    // 0.
    return engine::Random::Range(0.f, 100.f) < chance * 100;
}

void Say(LangKey text) {
    LookTextManager::instance->ShowLookText(text);
}

void Toast(LangKey text) {
    constexpr float kSeconds = 2;
    GMManager::instance->ShowText(LangUtil::GetValue(text), kSeconds);
}

void ShowIcon(ImageMsg message) {
    LookImageManager::instance->ShowLookImage(message);
}

void Cost(TinengChange stat, float amount) {
    HealthManager::instance->CostTineng(stat, amount, false);
}

void Gain(Wuping item, int count) {
    HandWupingManager::instance->AddHandThing(item, count);
    LookDetailNewManager::instance->GetOneWuping(item, count);
}

void GainFind(Wuping item) {
    Gain(item);
    TaskManager::instance->CheckGetSomeThing(item, 1);
}

void CountCrayfish(Wuping item) {
    constexpr int kWanted = 100;
    if (item != Wuping::XiaolongxiaFresh || !Level::HasQuest(HideTask::Catch100Longxia)) return;
    if (OnlineConstants::IsSecondPlayer()) return;
    const int stage = HideTaskManager::instance->GetTaskEnd(HideTask::Catch100Longxia);
    // The stage is one ahead of the count: the first catch takes it from 1 to 2 and the hundredth
    // from 100 to 101, where counting stops. At stage 0 nothing counts.
    if (stage >= 1 && stage <= kWanted) HideTaskManager::instance->SetTaskToEnd(HideTask::Catch100Longxia, stage + 1);
}

void CountRestored(float food, float water, float health) {
    TaskManager& tasks = *TaskManager::instance;
    // Fractions are cut off, so 2.9 counts as 2, and less than a whole point is not reported.
    if (food >= 1) tasks.CheckTrustShiwu(static_cast<int>(food));
    if (water >= 1) tasks.CheckTrustWater(static_cast<int>(water));
    if (health >= 1) tasks.CheckTrustHealth(static_cast<int>(health));
}
