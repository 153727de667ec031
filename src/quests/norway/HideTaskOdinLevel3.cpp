/*
 * Runs a timed chase. The trigger starts a run, two axes leave the altar in opposite directions,
 * and OnFrame turns them toward the player at intervals until the time is up. Trees felled on the
 * way only set their own beDown; the verdict comes once, at the end, when the trial asks them all.
 * Success raises the stage, while failure waits two seconds and then stands the trees up again.
 */
#include "quests/norway/HideTaskOdinLevel3.h"

#include <algorithm>
#include <cmath>

#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "player/PeoplePlayer.h"
#include "quests/norway/OdinQuest.h"

namespace {

constexpr int kTrialStage = 4;
constexpr float kFirstAim = 10;  ///< Units along x, either way, from the altar.
constexpr float kAimSeconds = 2;
constexpr float kFailSeconds = 2;
constexpr Phrase kFailed{"挑战这个关卡失败了...", "挑戰這個關卡失敗了...", "I failed..."};

}  // namespace

void HideTaskOdinLevel3FutouEnity::Bind(engine::Fields& field) {
    field("speed", speed);
    field.State("frozenTime", frozenTime);
}

void HideTaskOdinLevel3FutouEnity::OnFrame() {
    const float delta = engine::Time::Delta();
    // Above zero a touch does no harm; the axe flies all the same.
    if (frozenTime > 0) frozenTime -= delta;
    Owner().Translate(engine::Vec3(moveX, 0, moveY) * delta);
}

void HideTaskOdinLevel3FutouEnity::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && frozenTime <= 0) PeoplePlayer::instance->ToBeHurt(Animals::Wolf);
}

void HideTaskOdinLevel3FutouEnity::SetSpeedTarget(engine::Vec3 position) {
    const engine::Vec3 way = position - Position();
    const float length = std::hypot(way.x, way.z);
    // Aimed at its own place the axe keeps its old course, and the division below never meets
    // zero.
    if (length <= 0) return;
    // The aim gives a direction only, so the axe flies on past the point. At speed 4, a target 3
    // away in x and 4 in z gives 2.4 and 3.2.
    moveX = way.x / length * speed;
    moveY = way.z / length * speed;
}

void HideTaskOdinLevel3Kushu::Bind(engine::Fields& field) {
    field("kushuTopObj", kushuTopObj);
    field.State("beDown", beDown);
}

void HideTaskOdinLevel3Kushu::OnCreate() {
    kanfaAudio = Owner().Get<engine::AudioSource>();
}

void HideTaskOdinLevel3Kushu::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::TaskObj) || beDown) return;
    SoundUtil::Play(kanfaAudio);
    FinishTheKushu();
}

void HideTaskOdinLevel3Kushu::Reset() {
    beDown = false;
    kushuTopObj->SetActive(true);
}

void HideTaskOdinLevel3Kushu::FinishTheKushu() {
    // No sound here, since the done state fells the trees this way too; the sound belongs to the
    // axe's hit.
    beDown = true;
    kushuTopObj->SetActive(false);
}

void HideTaskOdinLevel3::Bind(engine::Fields& field) {
    HideTaskOdinTrial::Bind(field);
    field("kushus", kushus);
    field("futouObj", futouObj);
    field.State("startGame", startGame);
    field.State("gameTime", gameTime);
    field.State("timeBetween", timeBetween);
}

void HideTaskOdinLevel3::StartTheGame() {
    if (startGame) return;
    startGame = true;
    futouObj->SetActive(false);
    const engine::Vec3 altar = futouObj->Position();
    Launch(0, altar, altar + engine::Vec3(kFirstAim, 0, 0));
    Launch(1, altar, altar - engine::Vec3(kFirstAim, 0, 0));
    gameTime = kGameSeconds;
    // The first turn toward the player comes after 1 s, as the axes' harmless second ends; later
    // ones are kAimSeconds apart, at about 3, 5, 7 s and so on.
    timeBetween = 1;
}

void HideTaskOdinLevel3::Launch(int axe, engine::Vec3 from, engine::Vec3 toward) {
    // Axes are made on first use and kept for later runs. At most one is added per call, so axe 0
    // must be launched before axe 1.
    if (std::ssize(futous) <= axe)
        futous.push_back(engine::Instantiate<HideTaskOdinLevel3FutouEnity>(HideTaskOdinLevel3FutouEnity::kPrefab));
    const auto& flying = futous[axe];
    flying->Owner().SetPosition(from);
    flying->Owner().SetActive(true);
    // A kept axe has used up its harmless second in an earlier run.
    flying->SetFrozenTime();
    flying->SetSpeedTarget(toward);
}

void HideTaskOdinLevel3::OnFrame() {
    if (!startGame) return;
    const float delta = engine::Time::Delta();
    gameTime -= delta;
    if (gameTime <= 0) {
        startGame = false;
        CheckIfPassTheLevel();
        // Hidden, not destroyed: the next Launch() takes them up again.
        for (const auto& axe : futous) axe->Owner().SetActive(false);
        return;
    }
    timeBetween -= delta;
    if (timeBetween > 0) return;
    timeBetween = kAimSeconds;
    for (const auto& axe : futous) axe->SetSpeedTarget(PeoplePlayer::instance->Position());
}

void HideTaskOdinLevel3::CheckIfPassTheLevel() {
    if (std::ranges::all_of(kushus, [](const auto& tree) { return tree->beDown; })) {
        TurnGreen();
        futouObj->SetActive(true);
        OdinQuest::Raise(kTrialStage + 1);
    } else {
        After(kFailSeconds, [this] { FailPassGame(); });
    }
}

void HideTaskOdinLevel3::FailPassGame() {
    OdinQuest::Say(kFailed, kFailSeconds);
    InitDoingState();
}

void HideTaskOdinLevel3::InitDoingState() {
    futouObj->SetActive(true);
    for (const auto& tree : kushus) tree->Reset();
    startGame = false;
    gameTime = kGameSeconds;
}

void HideTaskOdinLevel3::InitDoneState() {
    futouObj->SetActive(true);
    for (const auto& tree : kushus) tree->FinishTheKushu();
    startGame = false;
}

void HideTaskOdinLevel3Trigger::Bind(engine::Fields& field) {
    field("level3", level3);
}

void HideTaskOdinLevel3Trigger::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && OdinQuest::Stage() == kTrialStage) level3->StartTheGame();
}
