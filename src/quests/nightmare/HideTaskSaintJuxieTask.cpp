/*
 * Runs a crab race from the opening of a stone to the verdict. The start button moves the stone
 * and sets startRun, after which the race sends crabs that walk their points by themselves. The
 * shared leftNum rises with each crab sent and falls when one crosses the finish or has faded out
 * after dying. Once the time is up and leftNum is zero, the verdict reads the count at the finish
 * line. It then raises the stage, or resets the stone and the count for another try.
 */
#include "quests/nightmare/HideTaskSaintJuxieTask.h"

#include <fmt/format.h>

#include "core/Anim.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "hud/LookTextManager.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

constexpr int kRaceStage = 4;
constexpr int kPassedStage = 5;
constexpr int kCrabs = 20;
constexpr float kCrabEvery = 1;
// Must leave the last crab time to walk: the first goes at once and the twentieth about 19 s
// later, which leaves it about 21 s of the 40.
constexpr float kRaceSeconds = 40;
constexpr float kJudgeSeconds = 2;
constexpr float kAtPoint = 0.1f;
constexpr std::string_view kCrabTemplate = "Prefab/HideTask/Saint/SaintPangxie";
constexpr engine::Vec3 kStoneClosed{0, 0, -0.058f};
constexpr engine::Vec3 kStoneOpen{0.8f, 0, -0.058f};
constexpr engine::Color kCountColour{1, 1, 1, 1};
constexpr engine::Color kLostColour{1, 0.5f, 0, 1};

}  // namespace

// The race

void HideTaskSaintJuxieTask::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("startPoint", startPoint);
    field("endPoint", endPoint);
    field("middle1List", middle1List);
    field("middle2List", middle2List);
    field("gameStart", gameStart);
    field("gameEnd", gameEnd);
    field.State("startRun", startRun);
    field.State("pangxieCount", pangxieCount);
    field.State("leftNum", leftNum);
    field.State("totalTime", totalTime);
}

void HideTaskSaintJuxieTask::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    Owner().SetActive(status == 0);
    gameStart->Init();
    gameEnd->Init();
}

void HideTaskSaintJuxieTask::OnFrame() {
    if (!startRun) return;
    const float step = engine::Time::Delta();
    if (pangxieCount < kCrabs) {
        timeBetween -= step;
        if (timeBetween <= 0) SendCrab();
    }
    if (totalTime > 0) totalTime -= step;
    // Both conditions are needed. If the first three crabs die early, leftNum is 0 with most of
    // the time still to run and more crabs to come; time alone would judge while crabs are still
    // walking.
    if (totalTime <= 0 && leftNum == 0) {
        // Clearing startRun first keeps the verdict from being started again in the next frame.
        // The other values are put back so that another GameStart begins with full time and no
        // crabs sent.
        startRun = false;
        totalTime = kRaceSeconds;
        timeBetween = 0;
        pangxieCount = 0;
        Start(EndTheGame());
    }
}

void HideTaskSaintJuxieTask::SendCrab() {
    const auto crab = engine::Instantiate<HideTaskSaintJuxiePangxie>(kCrabTemplate);
    // An entry is taken from both lists without a check, so neither may be empty.
    const auto& middle1 = middle1List[engine::Random::Range(0, static_cast<int>(middle1List.size()))];
    const auto& middle2 = middle2List[engine::Random::Range(0, static_cast<int>(middle2List.size()))];
    crab->SetPoints(startPoint->Position(), middle1->Position(), middle2->Position(), endPoint->Position());
    // The crab needs the race to take itself off leftNum when it dies.
    crab->juxieTask = Owner().Get<HideTaskSaintJuxieTask>();
    timeBetween = kCrabEvery;
    ++pangxieCount;
    ++leftNum;
}

engine::Sequence HideTaskSaintJuxieTask::EndTheGame() {
    co_await engine::Seconds(kJudgeSeconds);
    // Up to 4 crabs through is a pass; the fifth makes it a failure.
    if (gameEnd->CanPass()) {
        SaintSeiya::RaiseTo(kPassedStage);
        LookTextManager::instance->ShowLookText(LangKey::SaintJuxieFinish);
    } else {
        LookTextManager::instance->ShowLookText(LangKey::SaintJuxieFail);
        // The stage has not risen, so this closes the stone and allows the button again, and the
        // finish count returns to zero.
        gameStart->Init();
        gameEnd->Init();
        leftNum = 0;
    }
}

// The start stone

void HideTaskSaintJuxieGameStart::Bind(engine::Fields& field) {
    field("taskEnity", taskEnity);
    field("floorStone", floorStone);
    field("openBtn", openBtn);
    field.State("openStone", openStone);
}

void HideTaskSaintJuxieGameStart::Init() {
    openStone = SaintSeiya::Current() >= kPassedStage;
    floorStone->SetLocalPosition(openStone ? kStoneOpen : kStoneClosed);
}

void HideTaskSaintJuxieGameStart::OnTriggerEnter(engine::Collider& other) {
    // openStone stays true from the press until the next Init, so the button cannot come back
    // while a race is running.
    if (other.HasTag(Tags::Player) && !openStone && SaintSeiya::Current() == kRaceStage) openBtn->SetActive(true);
}

void HideTaskSaintJuxieGameStart::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) openBtn->SetActive(false);
}

void HideTaskSaintJuxieGameStart::OpenTheStone() {
    openStone = true;
    openBtn->SetActive(false);
    taskEnity->GameStart();
    floorStone->SetLocalPosition(kStoneOpen);
}

// The finish line

void HideTaskSaintJuxieGameEnd::Bind(engine::Fields& field) {
    field("textMesh", textMesh);
    field("juxieTask", juxieTask);
    field.State("overCount", overCount);
}

void HideTaskSaintJuxieGameEnd::Init() {
    textMesh->Owner().SetActive(SaintSeiya::Current() < kPassedStage);
    overCount = 0;
    ShowCount();
}

void HideTaskSaintJuxieGameEnd::ShowCount() {
    textMesh->text = fmt::format("{} / {}", overCount, overMax);
    // The colour turns at the limit itself: "4 / 5" is still white, "5 / 5" is orange. The text
    // keeps its own alpha.
    const engine::Color colour = CanPass() ? kCountColour : kLostColour;
    textMesh->color = {colour.r, colour.g, colour.b, textMesh->color.a};
}

void HideTaskSaintJuxieGameEnd::PangxiePass() {
    ++overCount;
    ShowCount();
}

void HideTaskSaintJuxieGameEnd::OnTriggerEnter(engine::Collider& other) {
    // Trigger colliders are ignored, and an animal tagged as a frog but without the crab component
    // passes uncounted.
    if (other.IsTrigger() || !other.HasTag(Tags::Frog)) return;
    const auto crab = other.Owner().Get<HideTaskSaintJuxiePangxie>();
    if (!crab) return;
    PangxiePass();
    // A crab destroyed here never reaches the death branch of its own OnStep, so the finish line
    // has to take it off the track.
    --juxieTask->leftNum;
    crab->Owner().Destroy();
}

// A crab

void HideTaskSaintJuxiePangxie::Bind(engine::Fields& field) {
    BaseAI::Bind(field);
    field.State("runNum", runNum);
}

void HideTaskSaintJuxiePangxie::OnCreate() {
    renders = look->GetAllInChildren<engine::SpriteRenderer>();
    anim->SetFloat(Anim::Speed, 1);
    speed = fastSpeed;
}

void HideTaskSaintJuxiePangxie::SetPoints(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, engine::Vec3 p4) {
    points = {p1, p2, p3, p4};
    // The crab stands on points[0] while runNum is 0, so its first target is points[1].
    Owner().SetPosition(p1);
}

void HideTaskSaintJuxiePangxie::OnStep() {
    const float step = engine::Time::Delta();
    if (isDie) {
        dieTime -= step;
        for (const auto& render : renders) {
            // Alpha falls by 1 per second and dieTime starts at 1, so an opaque crab turns fully
            // clear just as it is destroyed.
            if (render) render->color.a -= step;
        }
        if (dieTime <= 0) {
            // A dying crab counts as on the track until its fade ends, which holds back the
            // verdict for that second.
            if (juxieTask) --juxieTask->leftNum;
            Owner().Destroy();
        }
        return;
    }
    // runNum 2 heads for points[3], the last one. At 3 the crab stands still, and the index never
    // reaches points[4].
    if (runNum > 2) return;
    const engine::Vec3 next = points[runNum + 1];
    StepTowards(next);
    if (engine::Distance(Position(), next) < kAtPoint) ++runNum;
}

void HideTaskSaintJuxiePangxie::BeDie(DieType) {
    // Further hits on a dying crab change nothing; OnStep carries the death through from here.
    if (isDie) return;
    anim->SetBool(Anim::DoDie, true);
    isDie = true;
}
