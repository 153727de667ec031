/*
 * Runs the flower's life on two counters: the quest stage until the first fruit is picked, then
 * the level's spot value for whatever is planted there. OnFrame notices a new day and lets
 * CheckObjShow advance the live counter by one step and draw the result. Entering the trigger
 * picks the one button that fits the state. A button's Start method checks its conditions and
 * begins the work, and a delayed End method writes the new state.
 */
#include "quests/gobi/HideTaskBigCaomei.h"

#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "quests/HideTaskManager.h"
#include "world_objects/Yield.h"
#include "world_objects/gathering/HandWork.h"

namespace {

// The line's stages.
constexpr int kUnseen = 0, kInGas = 1, kCured = 2, kRipe = 9, kPicked = 10;
// Where the flower stood, once its first fruit is picked: a strawberry seed counts up to its gas flower and on to
// its fruit, any other seed counts down to a withered plant.
constexpr int kBare = 0, kSeedGassed = 4, kSeedCured = 5, kSeedRipe = 13, kWithered = -4, kSeedGrowing = 3;

// This is also the rhythm of the gas: a player standing in it loses kGasHurt once per check, not
// once per frame.
constexpr float kCheckSeconds = 10;
constexpr float kCureSeconds = 2, kPickSeconds = 2, kDigSeconds = 3;
constexpr int kGasHurt = 1;
constexpr int kInsectPercent = 19;

constexpr Phrase kFoundFlower{"如此恶劣环境下竟然盛开着一朵花...", "如此惡劣環境下竟然盛開著一朵花...",
                              "There is a beautiful flower here..."};
constexpr Phrase kNeedCure{"花被毒气淹没了...", "花被毒氣淹沒了...", "Poisonous gas around the flower..."};

int Stage() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::BigCaomei);
}

// Callers act on this value only from stage kPicked on; before that the quest stage decides
// everything.
int Spot() {
    return PlaceManager::instance->HiddenQuestCount();
}

void SetSpot(int value) {
    PlaceManager::instance->SetHiddenQuestCount(value);
}

int Today() {
    return HealthManager::instance->dayNum;
}

void Say(const Phrase& words, float seconds) {
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(words), seconds);
}

}  // namespace

void HideTaskBigCaomei::Bind(engine::Fields& field) {
    MagicFlowerButtons::Bind(field);
    field("diePlantObj", diePlantObj);
    field("caomeiObj", caomeiObj);
    field("caomeiHua", caomeiHua);
    field("caomeiGuoshi", caomeiGuoshi);
    field("duqiObj", duqiObj);
    field("jieduBtn", jieduBtn);
    field("caijiBtn", caijiBtn);
    field("wajueBtn", wajueBtn);
    field("capsuleColl", capsuleColl);
    field.State("lastCheckDay", lastCheckDay);
    field.State("dayPassTime", dayPassTime);
    field.State("peopleIn", peopleIn);
    field.State("hurtHealth", hurtHealth);
}

// The status is ignored; only the second player in an online game does not get the flower. Drawing
// with false takes no growth step, yet Init still marks today as checked, so days that passed
// while the flower was hidden add no growth.
void HideTaskBigCaomei::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int, bool) {
    TakePlace(pos, scale, tag);
    const bool shown = !OnlineConstants::IsSecondPlayer();
    isShow = shown;
    Owner().SetActive(shown);
    if (shown) Init(false);
}

// Several missed days count as one. If day 3 was the last one checked and it is now day 5, a call
// with true takes a single step and stores 5. A second call on the same day does nothing.
void HideTaskBigCaomei::Init(bool autoDayPass) {
    if (lastCheckDay >= Today()) return;
    CheckObjShow(autoDayPass);
    lastCheckDay = Today();
}

// Makes at most two passes. The first draws the current state and takes the daily step; if that
// step reaches a state with another look, the second pass draws it with dayStep off, so a day
// cannot count twice. For example, spot 3 becomes 4, and the second pass shows the gas flower.
void HideTaskBigCaomei::CheckObjShow(bool autoDayPass) {
    for (bool dayStep = autoDayPass;; dayStep = false) {
        const int stage = Stage();
        if (stage >= kPicked) {
            const int spot = Spot();
            // Between -3 and 3 the seed is still underground and nothing is shown. Bare ground at
            // 0 never moves by itself.
            if (spot >= -kSeedGrowing && spot <= kSeedGrowing) {
                ShowLook(Look::Empty);
                if (!dayStep || spot == kBare) return;
                // Steps lead away from zero, so the sign set at planting decides the outcome: 1,
                // 2, 3, 4 ends in a gas flower and -1, -2, -3, -4 in a withered plant.
                const int next = spot > 0 ? spot + 1 : spot - 1;
                SetSpot(next);
                if (next == kSeedGassed || next == kWithered) continue;
                return;
            }
            capsuleColl->SetEnabled(true);
            // The gas flower, the withered plant and the fruit take no daily step; they wait for
            // the player.
            if (spot == kSeedGassed) {
                ShowLook(Look::GasFlower);
            } else if (spot == kWithered) {
                ShowLook(Look::Withered);
            } else if (spot >= kSeedCured && spot < kSeedRipe) {
                ShowLook(Look::Flower);
                if (!dayStep) return;
                // From 5 to 13 a cured flower needs eight daily steps.
                SetSpot(spot + 1);
                if (spot + 1 == kSeedRipe) continue;
            } else if (spot == kSeedRipe) {
                ShowLook(Look::Fruit);
            }
            return;
        }
        // Uncured, the first flower stays as it is however many days pass.
        if (stage <= kInGas) return ShowLook(Look::GasFlower);
        if (stage == kRipe) return ShowLook(Look::Fruit);
        ShowLook(Look::Flower);
        if (!dayStep) return;
        // From kCured at 2 to kRipe at 9 takes seven daily steps; only the last one loops, to
        // replace the blossom with the fruit.
        HideTaskManager::instance->SetTaskToEnd(HideTask::BigCaomei, stage + 1);
        if (stage + 1 != kRipe) return;
    }
}

// Sets every piece for every look, so nothing of the previous one is left standing.
void HideTaskBigCaomei::ShowLook(Look look) {
    diePlantObj->SetActive(look == Look::Withered);
    caomeiObj->SetActive(look == Look::GasFlower || look == Look::Flower || look == Look::Fruit);
    caomeiHua->SetActive(look == Look::GasFlower || look == Look::Flower);
    caomeiGuoshi->SetActive(look == Look::Fruit);
    duqiObj->SetActive(look == Look::GasFlower);
    capsuleColl->SetEnabled(look != Look::Empty);
}

// The timer runs whether or not the player is near, so the first harm after he steps into the gas
// can come at any point within the ten seconds.
void HideTaskBigCaomei::OnFrame() {
    if (dayPassTime > 0) dayPassTime -= engine::Time::Delta();
    if (dayPassTime > 0) return;
    dayPassTime = kCheckSeconds;
    if (peopleIn && hurtHealth) HealthManager::instance->CostTineng(TinengChange::HealthChange, kGasHurt);
    if (lastCheckDay != Today()) Init(true);
}

void HideTaskBigCaomei::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    peopleIn = true;
    int stage = Stage();
    if (stage == kUnseen) {
        HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::BigCaomei, kInGas);
        Say(kFoundFlower, 3);
        // The local copy follows the saved stage, so the first visit also gets the cure button and
        // the gas harm.
        stage = kInGas;
    }
    const bool replanted = stage >= kPicked;
    const int spot = Spot();
    if (stage == kInGas || (replanted && spot == kSeedGassed)) {
        hurtHealth = true;
        ShowOnly(jieduBtn);
    } else if (stage == kRipe || (replanted && spot == kSeedRipe)) {
        ShowOnly(caijiBtn);
    } else if (replanted && spot == kWithered) {
        ShowOnly(wajueBtn);
    } else if (replanted && spot == kBare) {
        HandWupingManager::instance->AllowPlantingDacaimei(true);
    }
}

// Leaving withdraws the planting permission whatever the state, so it does not follow the player
// away from the spot.
void HideTaskBigCaomei::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    peopleIn = false;
    hurtHealth = false;
    HandWupingManager::instance->AllowPlantingDacaimei(false);
    ShowButtons(false);
}

void HideTaskBigCaomei::ShowOnly(engine::Ref<engine::Object> button) {
    for (const auto& each : {jieduBtn, caijiBtn, wajueBtn}) each->SetActive(each == button);
    ShowButtons(true);
}

// The state is tested again on the press, since the button was chosen earlier, on entry. The
// lingzhi is only checked for here; it leaves the hand in EndJiedu.
void HideTaskBigCaomei::StartJiedu() {
    const int stage = Stage();
    if (stage != kInGas && !(stage >= kPicked && Spot() == kSeedGassed)) return;
    if (!HandWupingManager::instance->CheckIfHandLoseCailiao(Wuping::CookLingzhi, 1)) return Say(kNeedCure, 2);
    HandWork::BeginBriefly();
    ShowButtons(false);
    LookDetailNewManager::instance->CostWuping({{Wuping::CookLingzhi, 1}});
    After(kCureSeconds, [this] { EndJiedu(); });
}

// Writes whichever counter is live: stage 1 becomes 2, or with a replanted flower spot 4 becomes
// 5. The player is still inside the trigger, so the harm has to be switched off here and not left
// to his exit.
void HideTaskBigCaomei::EndJiedu() {
    HandWupingManager::instance->RemoveHandThing(Wuping::CookLingzhi, 1);
    if (Stage() < kPicked) {
        HideTaskManager::instance->SetTaskToEnd(HideTask::BigCaomei, kCured);
    } else {
        SetSpot(kSeedCured);
    }
    PeoplePlayer::instance->ToIdle();
    duqiObj->SetActive(false);
    hurtHealth = false;
}

void HideTaskBigCaomei::StartCaijiDacaimei() {
    if (!Yield::CheckRoom(1)) return;
    const int stage = Stage();
    if (stage != kRipe && !(stage >= kPicked && Spot() == kSeedRipe)) return;
    HandWork::BeginBriefly();
    After(kPickSeconds, [this] { EndCaijiDacaimei(); });
    ShowButtons(false);
}

void HideTaskBigCaomei::EndCaijiDacaimei() {
    PeoplePlayer::instance->ToIdle();
    // Only the first fruit moves the quest on; later ones leave the stage at kPicked. The stage
    // has to be raised before CheckObjShow, which would otherwise draw the fruit again.
    if (Stage() <= kRipe) HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::BigCaomei, kPicked);
    Yield::Give({{Wuping::BigCaomei, 1}});
    SetSpot(kBare);
    // The player is already standing here, and no new entry will grant him the planting.
    HandWupingManager::instance->AllowPlantingDacaimei(true);
    CheckObjShow(false);
}

// Payment comes after both checks, so a dig refused for lack of a tool or stamina does not reach
// Pay.
void HideTaskBigCaomei::StartWajue() {
    const HandWork& work = HandWork::kDigger;
    if (!work.CheckTool() || !work.CheckStamina()) return;
    work.Pay();
    work.Begin();
    ShowButtons(false);
    After(kDigSeconds, [this] { EndWajue(); });
}

// The insect is a chance extra; the spot is cleared either way. It must be bare before
// CheckObjShow reads it, or the withered plant would stay.
void HideTaskBigCaomei::EndWajue() {
    HandWork::End();
    if (engine::Random::Range(0, 100) < kInsectPercent) Yield::GiveAndReport({{Wuping::Quchong, 1}});
    SetSpot(kBare);
    HandWupingManager::instance->AllowPlantingDacaimei(true);
    CheckObjShow(false);
}
