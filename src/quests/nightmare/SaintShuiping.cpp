/*
 * Runs an ice field that drops crystals and an altar that takes some of them and then a sword. The
 * field spawns crystals on a timer; each one falls and either vanishes at the ground or, on
 * touching the player, turns into the block that holds him, cuts his health and at last lets him
 * go. The altar works apart from these, through the quest stage: 14 waits for the crystals, 15 for
 * the sword, 16 is done, and Init draws the altar from that stage.
 */
#include "quests/nightmare/SaintShuiping.h"

#include <algorithm>

#include "catalogue/BuildUtil.h"
#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/PeopleSound.h"
#include "quests/nightmare/HideTaskSaintGong.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

constexpr std::string_view kCrystalTemplate = "Prefab/HideTask/Saint2/BingjingObj";
// Six kinds can fall, but the altar asks for only the first three.
constexpr Wuping kFallingKinds[] = {Wuping::Bingjing1, Wuping::Bingjing2, Wuping::Bingjing3,
                                    Wuping::Bingjing4, Wuping::Bingjing5, Wuping::Bingjing6};
constexpr float kFieldHalf = 5, kFallFrom = 10;
constexpr float kCrystalEvery = 3;

constexpr float kFallSpeed = 1;
constexpr float kShadowFrom = 5, kShadowDarkening = 20;
constexpr float kFrozenSeconds = 3;
constexpr float kThawFade = 0.5f;
constexpr float kFadeOut = 2, kFadeIn = 5;
/// A freeze that thaws quickly (the fire sword worn) costs only one health, at the end of it.
constexpr float kQuickThaw = 2, kLateCut = 2.5f;
constexpr float kCutEvery = 0.8f;

constexpr int kLaidStage = 15;
constexpr int kSwordWorn = 99, kSwordLaid = 111;
constexpr float kLayingSeconds = 2;
/// What is laid on the altar's three patterns.
const WupingCounts& AltarCrystals() {
    static const WupingCounts crystals{{Wuping::Bingjing1, 1}, {Wuping::Bingjing2, 1}, {Wuping::Bingjing3, 1}};
    return crystals;
}
constexpr engine::Color kLit{1, 1, 1, 1};

void StartLaying() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    player.ToCaiji();
    player.Sounds().PlayCaijiAudio();
}

}  // namespace

// The ice field

void SaintShuipingTask::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("iceRingAudio", iceRingAudio);
    field.State("produceSnow", produceSnow);
    field.State("betweenTime", betweenTime);
}

void SaintShuipingTask::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int, bool) {
    TakePlace(pos, scale, tag);
    produceSnow = false;
    Owner().SetActive(true);
}

void SaintShuipingTask::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    produceSnow = true;
    SoundUtil::Play(iceRingAudio);
}

void SaintShuipingTask::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) produceSnow = false;
}

void SaintShuipingTask::OnFrame() {
    if (!produceSnow) return;
    betweenTime -= engine::Time::Delta();
    if (betweenTime > 0) return;
    // The index must stay below 6, so this relies on the integer Range leaving out its upper
    // bound.
    const Wuping kind = kFallingKinds[engine::Random::Range(0, static_cast<int>(std::size(kFallingKinds)))];
    const engine::Vec3 centre = Position();
    const float x = centre.x + engine::Random::Range(-kFieldHalf, kFieldHalf);
    const float z = centre.z + engine::Random::Range(-kFieldHalf, kFieldHalf);
    engine::Instantiate<SaintShuipingBingjingEnity>(kCrystalTemplate)->SetBingjing(kind, {x, kFallFrom, z});
    betweenTime = kCrystalEvery;
}

// A falling crystal

void SaintShuipingBingjingEnity::Bind(engine::Fields& field) {
    field("bingjingObj", bingjingObj);
    field("bingShadowTran", bingShadowTran);
    field("frozenObj", frozenObj);
    field("bingjingRender", bingjingRender);
    field("bingjingShadowRender", bingjingShadowRender);
    field("frozenRender", frozenRender);
    field.State("beFrozen", beFrozen);
    field.State("frozenTime", frozenTime);
    field.State("cutHealTime", cutHealTime);
}

void SaintShuipingBingjingEnity::OnBound() {
    frozenAudio = Owner().Get<engine::AudioSource>();
}

void SaintShuipingBingjingEnity::SetBingjing(Wuping kind, engine::Vec3 at) {
    bingjingWp = kind;
    const engine::Sprite sprite = BuildUtil::GetWupingSprite(kind);
    bingjingRender->sprite = sprite;
    bingjingShadowRender->sprite = sprite;
    Owner().SetPosition(at);
    bingjingShadowRender->color.a = 0;
}

void SaintShuipingBingjingEnity::OnFrame() {
    const float step = engine::Time::Delta();
    beFrozen ? Hold(step) : Fall(step);
}

void SaintShuipingBingjingEnity::Fall(float step) {
    Owner().Translate({0, -kFallSpeed * step, 0});
    const engine::Vec3 at = Owner().Position();
    bingShadowTran->SetPosition({at.x, 0, at.z});
    // Cancels half the height and shifts the picture by the same amount along z: at height 10 the
    // offset is -5 and 5, and it shrinks to nothing at the ground, so the picture slides in
    // towards its shadow as it falls.
    bingjingObj->SetLocalPosition({0, -0.5f * at.y, 0.5f * at.y});
    // Height 3 gives (5 - 3) / 20 = 0.1; the shadow is darkest, at about 0.25, on landing.
    if (at.y < kShadowFrom) bingjingShadowRender->color.a = (kShadowFrom - at.y) / kShadowDarkening;
    if (at.y <= 0) Owner().Destroy();
}

void SaintShuipingBingjingEnity::OnTriggerEnter(engine::Collider& other) {
    // Once the crystal holds the player, further touches are ignored; otherwise they would set
    // frozenTime back to 3 s.
    if (beFrozen || !other.HasTag(Tags::Player)) return;
    const std::optional<float> thaw = PeoplePlayer::instance->GetFrozenTime();
    // No value, or none above zero, means that this touch does not freeze him, and the crystal
    // goes on falling.
    if (!thaw || *thaw <= 0) return;
    // The hold lasts 3 s either way; thaw only picks when the cuts begin. Starting at 2.5 s leaves
    // room for one, as the next would come at 3.3 s; starting at 0 cuts at about 0, 0.8, 1.6 and
    // 2.4 s, four health in all.
    cutHealTime = *thaw < kQuickThaw ? kLateCut : 0;
    FrozenPeople();
    frozenTime = kFrozenSeconds;
}

void SaintShuipingBingjingEnity::FrozenPeople() {
    // Starts clear so that Hold can fade the block in, which at 5 per second takes 0.2 s.
    frozenRender->color.a = 0;
    beFrozen = true;
    bingjingObj->SetActive(false);
    bingShadowTran->SetActive(false);
    frozenObj->SetActive(true);
    const engine::Vec3 player = PeoplePlayer::instance->Position();
    Owner().SetPosition({player.x, 0, player.z - 0.1f});
    SoundUtil::Play(frozenAudio);
}

void SaintShuipingBingjingEnity::Hold(float step) {
    frozenTime -= step;
    float& alpha = frozenRender->color.a;
    // Over the last half second, 2 per second takes the alpha from 1 to 0 just as the hold ends.
    if (frozenTime < kThawFade) {
        alpha = std::max(alpha - kFadeOut * step, 0.f);
    } else if (alpha < 1) {
        alpha = std::min(alpha + kFadeIn * step, 1.f);
    }
    cutHealTime -= step;
    if (cutHealTime <= 0) {
        HealthManager::instance->CostTineng(TinengChange::HealthChange, 1);
        cutHealTime = kCutEvery;
    }
    if (frozenTime > 0) return;
    // The player has to be released before the crystal goes, since its own countdown is what ends
    // the freeze.
    PeoplePlayer::instance->AwayFromFrozen(bingjingWp);
    Owner().Destroy();
}

// The altar

void SaintShuipingShitai::Bind(engine::Fields& field) {
    field("bingjings", bingjings);
    field("stoneSword", stoneSword);
    field("buttons", buttons);
    field("gongEnd", gongEnd);
}

// On every enable, not only the first: the gate that carries the altar may stream back in at a later stage.
void SaintShuipingShitai::OnEnable() {
    Init();
}

void SaintShuipingShitai::Init() {
    const int stage = SaintSeiya::Current();
    if (stage < kLaidStage) return;
    for (const auto& pattern : bingjings) pattern->color = kLit;
    stoneSword->Owner().SetActive(true);
    // At exactly 15 the picture appears but keeps the colour it had, marking where the sword goes.
    if (stage > kLaidStage) stoneSword->color = kLit;
}

void SaintShuipingShitai::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    const int stage = SaintSeiya::Current();
    if (stage == kLaidStage - 1 || stage == kLaidStage) buttons->SetActive(true);
}

void SaintShuipingShitai::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) buttons->SetActive(false);
}

// One button serves both steps. Each checks what the player has, then starts a 2 s laying whose
// end raises the stage; until then the stage is unchanged, so the button is hidden as the laying
// starts.
void SaintShuipingShitai::PutTheShuipingShitai() {
    const int stage = SaintSeiya::Current();
    if (stage == kLaidStage - 1) {
        HandWupingManager& hand = *HandWupingManager::instance;
        // All three are checked before one is taken, so an incomplete set costs nothing. Asking
        // for more than zero is enough because each count in AltarCrystals is 1.
        const bool holdsAll = std::ranges::all_of(
            AltarCrystals(), [&](const auto& need) { return hand.GetHandThingNum(need.first) > 0; });
        if (!holdsAll) return LookTextManager::instance->ShowLookText(LangKey::LookCarefulForBingjing);
        for (const auto& [crystal, count] : AltarCrystals()) hand.RemoveHandThing(crystal, count);
        LookDetailNewManager::instance->CostWuping(AltarCrystals());
        StartLaying();
        buttons->SetActive(false);
        After(kLayingSeconds, [this] { EndPutBingjing(); });
    } else if (stage == kLaidStage) {
        // The sword is accepted only at exactly 99; a count of 50, set when it is taken from the
        // rock, gets the message instead.
        if (PlaceManager::instance->HiddenQuestCount() != kSwordWorn)
            return LookTextManager::instance->ShowLookText(LangKey::SaintShuipingASword);
        StartLaying();
        buttons->SetActive(false);
        After(kLayingSeconds, [this] { EndPutSword(); });
    }
}

void SaintShuipingShitai::EndPutBingjing() {
    SaintSeiya::RaiseTo(kLaidStage);
    Init();
    PeoplePlayer::instance->ToIdle();
}

void SaintShuipingShitai::EndPutSword() {
    PeoplePlayer::instance->Exposed().PutOffSword();
    // The stage must rise before Init, which reads it to light the sword.
    SaintSeiya::RaiseTo(SaintSeiya::PassStage(SaintHome::Shuiping));
    // 111 differs from the worn count but stays above the 50 that the rock tests for, so the rock
    // still treats the sword as taken.
    PlaceManager::instance->SetHiddenQuestCount(kSwordLaid);
    Init();
    // The gate is told only once the stage and the count are final; the altar also works with no
    // gate set.
    if (gongEnd) gongEnd->CheckGongShow();
    PeoplePlayer::instance->ToIdle();
}
