/*
 * Runs a pair of scales loaded in two steps, left pan first. The quest stage is the record of
 * progress: 9 waits for the left load, 10 for the right, and 11 is level. Each put method takes
 * its load from the bag, raises the stage and calls CheckShowThing, which draws the scales from
 * the stage, as it also does when BeShow places them. Entering the trigger offers the button for
 * the pan on the player's side.
 */
#include "quests/nightmare/SaintTiancheng.h"

#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/voice/PeopleSound.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

constexpr int kLeftStage = 9;
constexpr int kRightStage = 10;
// Matches the stage that passes Tiancheng in SaintSeiya.cpp; the two must change together.
constexpr int kLevelStage = 11;
/// Clockwise as seen, the loaded left end down.
constexpr float kTippedDegrees = -10;
constexpr float kCleverAfter = 3;

struct Load {
    std::pair<Wuping, int> first, second;
};
constexpr Load kLeftLoad{{Wuping::Huluobo, 2}, {Wuping::TudouFresh, 4}};
constexpr Load kRightLoad{{Wuping::Xigua, 1}, {Wuping::Putao, 3}};

/// Takes the load from the bag if it is all there.
bool TakeLoad(const Load& load) {
    HandWupingManager& bag = *HandWupingManager::instance;
    const auto [first, second] = load;
    // Both amounts are checked before either is taken: 2 carrots with only 3 potatoes leave the
    // bag as it was.
    if (bag.GetHandThingNum(first.first) < first.second || bag.GetHandThingNum(second.first) < second.second) {
        LookTextManager::instance->ShowLookText(LangKey::SaintTianchengNeedRightThing);
        return false;
    }
    bag.RemoveHandThing(first.first, first.second);
    bag.RemoveHandThing(second.first, second.second);
    LookDetailNewManager::instance->CostWuping({first, second});
    return true;
}

}  // namespace

void SaintTianchengTask::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("secondWord", secondWord);
    field("firstThing", firstThing);
    field("secondThing", secondThing);
    field("buttonLeft", buttonLeft);
    field("buttonRight", buttonRight);
    field("topTran", topTran);
    field("leftPan", leftPan);
    field("rightPan", rightPan);
}

void SaintTianchengTask::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    Owner().SetActive(status == PlaceParam::kPresent);
    buttonLeft->SetActive(false);
    buttonRight->SetActive(false);
    CheckShowThing();
}

void SaintTianchengTask::CheckShowThing() {
    const int stage = SaintSeiya::Current();
    const bool leftLoaded = stage >= kRightStage, rightLoaded = stage >= kLevelStage;
    secondWord->SetActive(leftLoaded);
    firstThing->SetActive(leftLoaded);
    secondThing->SetActive(rightLoaded);
    // Before the left load the beam and pans keep whatever rotation they have.
    if (!leftLoaded) return;
    // At stage 10 the beam turns to -10 and the pans to 10; from 11 on all three are at 0.
    const float beam = rightLoaded ? 0 : kTippedDegrees;
    topTran->SetRotation(beam);
    // The pans hang straight down from the beam's ends whatever its tilt.
    leftPan->SetRotation(-beam);
    rightPan->SetRotation(-beam);
}

void SaintTianchengTask::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    const int stage = SaintSeiya::Current();
    const float x = other.Owner().Position().x, scalesX = Position().x;
    // The side is judged once, on entry. After loading the left pan the player must leave the
    // trigger and come back in from the right to get the other button.
    if (stage == kLeftStage && x < scalesX) buttonLeft->SetActive(true);
    if (stage == kRightStage && x > scalesX) buttonRight->SetActive(true);
}

void SaintTianchengTask::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    buttonLeft->SetActive(false);
    buttonRight->SetActive(false);
}

void SaintTianchengTask::TianchengPutLeft() {
    // The stage is tested first because TakeLoad spends the goods when it succeeds; a press at
    // another stage must not reach it.
    if (SaintSeiya::Current() != kLeftStage || !TakeLoad(kLeftLoad)) return;
    buttonLeft->SetActive(false);
    // Has to come before CheckShowThing, which reads the stage.
    SaintSeiya::RaiseTo(kRightStage);
    CheckShowThing();
    survivor::Sounds().PlayCaijiAudioNoLoop();
}

void SaintTianchengTask::TianchengPutRight() {
    if (SaintSeiya::Current() != kRightStage || !TakeLoad(kRightLoad)) return;
    buttonRight->SetActive(false);
    SaintSeiya::RaiseTo(kLevelStage);
    CheckShowThing();
    survivor::Sounds().PlayCaijiAudioNoLoop();
    After(kCleverAfter, [] { LookTextManager::instance->ShowLookText(LangKey::SaintTianchengHowCleverAmI); });
}
