#include "animals/HideTaskMonkeyAction.h"

#include "core/LangUtil.h"
#include "hud/LookTextManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "progress/HideTaskManager.h"

namespace {

constexpr float kBegSeconds = 4, kClimbSeconds = 6, kFollowSeconds = 30;
constexpr int kPangolinFreed = 2;
constexpr Phrase kAmazing{"好厉害的猴子...", "好厲害的猴子...", "Amazing monkey..."};

}  // namespace

void HideTaskMonkeyAction::RunToEatMangguo() {
    if (canShow) Start(EatAndHelp());
}

engine::Sequence HideTaskMonkeyAction::EatAndHelp() {
    canShow = false;
    PeoplePlayer::instance->MonkeyLeaves();
    co_await engine::Seconds(kBegSeconds);
    HandWupingManager::instance->RemoveHandThing(Wuping::Mangguo, 1);
    co_await engine::Seconds(kClimbSeconds);
    HideTaskManager::instance->SetTaskToEnd(HideTask::SeeYouAgain, kPangolinFreed);
    LookTextManager::instance->ShowLookText(LangUtil::Pick(kAmazing));
}

void HideTaskMonkeyAction::LetMonkeyFollow() {
    if (!canShow || !Owner().IsActive()) return;
    isFollowPeople = true;
    totalFollowTime = kFollowSeconds;
}

void HideTaskMonkeyAction::RunAwayByHurt() {
    if (!canShow || !Owner().IsActive()) return;
    PeoplePlayer::instance->MonkeyLeaves();
    canShow = false;
}
