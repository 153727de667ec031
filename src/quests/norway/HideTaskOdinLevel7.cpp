/*
 * Runs the harp's trial and its later use as a healing instrument. The harp's trigger creates a
 * lightning task and hands it the trial; each mark touched advances that task, and the last one
 * calls FinishTask, which raises the stage. When the whole line is finished, the same trigger
 * offers the play button instead, and HideTaskOdingMusic reports back through EndPlayMusic when
 * the piece is over.
 */
#include "quests/norway/HideTaskOdinLevel7.h"

#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/vitals/HealthManager.h"
#include "quests/norway/HideTaskOdingMusic.h"
#include "quests/norway/OdinQuest.h"

namespace {

constexpr int kTrialStage = 15;
constexpr Phrase kSleeping{"这架竖琴陷入了沉睡...", "這架豎琴陷入了沉睡...", "It is sleeping..."};
constexpr float kSleepingSeconds = 3;
constexpr float kRightEvery = 1, kLeftEvery = 2;
constexpr float kNear = 1, kFar = 3.5f;  ///< How far beside the player lightning strikes.

}  // namespace

void HideTaskOdinLevel7::Bind(engine::Fields& field) {
    HideTaskOdinTrial::Bind(field);
    field("suqinRender", suqinRender);
}

void HideTaskOdinLevel7::FinishTask() {
    TurnGreen();
    suqinRender->color = OdinQuest::kAwake;
    OdinQuest::Raise(kTrialStage + 1);
}

// Reached at showings after the trial's stage, so the harp's colour follows the days slept and not
// the colour FinishTask left.
void HideTaskOdinLevel7::InitDoneState() {
    suqinRender->color = HideTaskOdinLevel7SuqinEnity::IsAwake() ? OdinQuest::kAwake : OdinQuest::kAsleep;
}

void HideTaskOdinLevel7SuqinEnity::Bind(engine::Fields& field) {
    field("buttons", buttons);
    field("musicSign", musicSign);
    field("level7", level7);
    field("suqinRender", suqinRender);
    field.State("taskStart", taskStart);
    field.State("playingMusic", playingMusic);
}

bool HideTaskOdinLevel7SuqinEnity::IsAwake() {
    // The count holds the day of the last playing. Played on day 5, it still sleeps on day 6 (6 <
    // 6 fails) and is awake on day 7 (6 < 7).
    return PlaceManager::instance->HiddenQuestCount() + 1 < HealthManager::instance->dayNum;
}

void HideTaskOdinLevel7SuqinEnity::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    const int stage = OdinQuest::Stage();
    if (stage == OdinQuest::kFinished) {
        if (playingMusic) return;
        if (!IsAwake()) return OdinQuest::Say(kSleeping, kSleepingSeconds);
        suqinRender->color = OdinQuest::kAwake;
        buttons->SetActive(true);
    } else if (stage == kTrialStage && !taskStart) {
        taskStart = true;
        engine::Instantiate<HideTaskOdinLevel7LightingTask>(HideTaskOdinLevel7LightingTask::kPrefab)->level7 = level7;
    }
}

void HideTaskOdinLevel7SuqinEnity::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) buttons->SetActive(false);
}

void HideTaskOdinLevel7SuqinEnity::PlayTheShuqin() {
    // The conditions of the trigger are tested again, because the tap comes later than the walk in
    // that showed the button.
    if (OdinQuest::Stage() != OdinQuest::kFinished || playingMusic || !IsAwake()) return;
    buttons->SetActive(false);
    playingMusic = true;
    // Storing today's day at the start, not at the end, puts the harp to sleep at once, even if
    // the piece never reaches its end.
    PlaceManager::instance->SetHiddenQuestCount(HealthManager::instance->dayNum);
    PeoplePlayer::instance->StartsScene();
    // On the player, so that he is freed and healed even if the harp is gone by then.
    PeoplePlayer::instance->After(kTalkSeconds, [] { FinishPeopleTalk(); });
    engine::Instantiate<HideTaskOdingMusic>(HideTaskOdingMusic::kPrefab)
        ->PlayShuqin(Get<HideTaskOdinLevel7SuqinEnity>());
    musicSign->SetActive(true);
}

void HideTaskOdinLevel7SuqinEnity::FinishPeopleTalk() {
    PeoplePlayer::instance->EndsScene();
    // CostTineng takes a cost, so the negative amount gives 2 health back.
    HealthManager::instance->CostTineng(TinengChange::HealthChange, -kHealing);
}

// Called by the music object, whose clip length sets the time; the player was freed separately
// after kTalkSeconds.
void HideTaskOdinLevel7SuqinEnity::EndPlayMusic() {
    playingMusic = false;
    suqinRender->color = OdinQuest::kAsleep;
    musicSign->SetActive(false);
}

void HideTaskOdinLevel7LightingTask::Bind(engine::Fields& field) {
    field("lightPrefabName", lightPrefabName);
    field("targetList", targetList);
    field("signObj", signObj);
    field.State("signCount", signCount);
    field.State("gameEnd", gameEnd);
}

void HideTaskOdinLevel7LightingTask::ProduceSign() {
    // signCount is both the marks reached and the index of the next. With seven marks, 0 to 6
    // place the sign, and 7 ends the run. A restored count resumes at its own mark when OnStart
    // calls this.
    if (signCount < std::ssize(targetList)) {
        signObj->SetPosition(targetList[signCount]);
        signObj->SetActive(true);
        return;
    }
    signObj->SetActive(false);
    // Stops the lightning, since OnFrame returns from now on.
    gameEnd = true;
    if (level7) level7->FinishTask();
}

void HideTaskOdinLevel7LightingTask::AddSign() {
    ++signCount;
    ProduceSign();
}

void HideTaskOdinLevel7LightingTask::OnFrame() {
    if (gameEnd) return;
    const float delta = engine::Time::Delta();
    // The right side strikes on the first frame and then about every second; the left waits 2 s
    // first and then strikes half as often.
    produceTime -= delta;
    if (produceTime <= 0) {
        Strike(kNear, kFar);
        produceTime = kRightEvery;
    }
    if (produceTime2 > 0) {
        produceTime2 -= delta;
        if (produceTime2 <= 0) {
            Strike(-kFar, -kNear);
            produceTime2 = kLeftEvery;
        }
    }
}

// Drops two bolts at the player's depth, on one side of him. For a player at x -140, the right
// side gives x from -139 to -136.5 and the left from -143.5 to -141, so none is aimed at where he
// stands.
void HideTaskOdinLevel7LightingTask::Strike(float fromX, float toX) {
    const engine::Vec3 player = PeoplePlayer::instance->Position();
    for (int bolt = 0; bolt < 2; ++bolt) {
        const auto strike =
            engine::InstantiateAt(lightPrefabName, {player.x + engine::Random::Range(fromX, toX), 0, player.z});
        strike->SetYaw(engine::Random::Range(0.f, 360.f));
    }
}

void HideTaskOdinLevel7LightingTaskSign::Bind(engine::Fields& field) {
    field("lightingTask", lightingTask);
}

void HideTaskOdinLevel7LightingTaskSign::OnTriggerEnter(engine::Collider& other) {
    // The one sign object is moved on by AddSign, so the next entry happens at the next mark.
    if (other.HasTag(Tags::Player)) lightingTask->AddSign();
}
