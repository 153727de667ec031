/*
 * Changes the bear into a guard that returns to homePosition and whose defeat moves a quest on.
 * The damage count tells Leave whether it is beaten or has merely lost the player.
 */
#include "animals/predators/TurtleBearAI.h"

#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "hud/LookTextManager.h"
#include "progress/HideTaskManager.h"

namespace {

constexpr float kBackAtPostDistance = 5;
constexpr Phrase kBearWasWatching{"那只熊好像在守着什么东西", "那隻熊好像在守著什麼東西",
                                  "The bear seemed to be watching something"};

}  // namespace

void TurtleBearAI::Leave() {
    if (damage >= damageMax) return BearAI::Leave();
    // Within 5 units of home it wakes anew there. Farther off it keeps heading away, and the check
    // is made again at the next Leave.
    if (engine::Distance(Position(), homePosition) < kBackAtPostDistance) return BeActive(homePosition);
    // It may run past its post between two decisions.
    HeadAway();
}

void TurtleBearAI::TakeHit(int num, engine::Vec3 hitPoint) {
    // The damage is added before OutOfDanger, so that a Leave that follows finds the bear beaten.
    damage += num;
    if (damage >= damageMax) {
        OutOfDanger();
        Start(TriggerTheTurtleTask());
        return;
    }
    PushAwayFrom(hitPoint);
    SetGait(Gait::Idle);
    betTime = engine::Random::Range(1.f, 3.f);
}

engine::Sequence TurtleBearAI::TriggerTheTurtleTask() {
    co_await engine::Seconds(2.5f);
    HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::TurtleFindMother, 1);
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(kBearWasWatching), 3);
}
