/*
 * Lets one arrow, shot at the right stage, light up the board on the tree. The trigger filters
 * what hits it and calls ShootTheBoard, which raises the stage at once and starts the brightening;
 * OnFrame carries that through and then has the name shown. Init sets the same end state from the
 * stage alone, so a tree placed later needs no animation.
 */
#include "quests/nightmare/SaintSheshouTree.h"

#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "hud/LookTextManager.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

constexpr int kSheshouStage = 12;
constexpr engine::Color kBright{1, 1, 1, 1};
constexpr engine::Color kFaint{0.06f, 0.06f, 0.06f, 0.06f};
constexpr float kNameAfter = 2, kNameSeconds = 2.5f;
/// The archer's name, the same in every language.
constexpr std::string_view kArchersName = "Aiolos...";

}  // namespace

// The great tree

void SaintSheshouTree::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("arrowObj", arrowObj);
    field("boardRenderer", boardRenderer);
    field.State("shootHit", shootHit);
    field.State("shootHitTime", shootHitTime);
}

void SaintSheshouTree::OnBound() {
    treeAudio = Owner().Get<engine::AudioSource>();
}

void SaintSheshouTree::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    Owner().SetActive(status == 0);
    Init();
}

void SaintSheshouTree::Init() {
    const bool hit = SaintSeiya::Current() > kSheshouStage;
    arrowObj->SetActive(hit);
    boardRenderer->color = hit ? kBright : kFaint;
}

void SaintSheshouTree::ShootTheBoard() {
    SaintSeiya::RaiseTo(kSheshouStage + 1);
    arrowObj->SetActive(true);
    shootHit = true;
    SoundUtil::Play(treeAudio);
}

void SaintSheshouTree::OnFrame() {
    if (!shootHit) return;
    const float step = engine::Time::Delta();
    shootHitTime -= step;
    engine::Color& colour = boardRenderer->color;
    // Each channel climbs by one per second from 0.06 and would end near 1.06 after the second
    // held in shootHitTime, hence the exact colour set at the end.
    colour = {colour.r + step, colour.g + step, colour.b + step, colour.a + step};
    if (shootHitTime <= 0) {
        colour = kBright;
        shootHit = false;
        SpeakAiaoluosi();
    }
}

void SaintSheshouTree::SpeakAiaoluosi() {
    // Counted from full brightness, so the name comes about 3 s after the arrow struck.
    After(kNameAfter, [] { LookTextManager::instance->ShowLookTextWithTime(kArchersName, kNameSeconds); });
}

// The target

void SaintSheshouTreeTrigger::Bind(engine::Fields& field) {
    BaseAI::Bind(field);
    field("saintSheshouTree", saintSheshouTree);
}

void SaintSheshouTreeTrigger::BeDie(DieType dieType) {
    // ShootTheBoard moves the stage on to 13, so a later arrow fails here on the stage as well as
    // on isDie.
    if (dieType != DieType::Bow || isDie || SaintSeiya::Current() != kSheshouStage) return;
    saintSheshouTree->ShootTheBoard();
    isDie = true;
}
