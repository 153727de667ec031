#pragma once

#include <array>
#include <vector>

#include "animals/BaseAI.h"
#include "player/QuestButtons.h"
#include "world_objects/BaseWupi.h"

namespace engine {
class WorldText;
}

class HideTaskSaintJuxieGameStart;
class HideTaskSaintJuxieGameEnd;

/// Cancer: the crab race. Opening the stone at the start of the track sends twenty crabs along it, one a second, each
/// by two of the track's bends drawn at random; the house is passed if fewer than five of them reach the finish.
class HideTaskSaintJuxieTask : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnFrame() override;

    /// Starts the race; the stone has been moved already.
    void GameStart() { startRun = true; }

    /// Crabs on the track: sent, and neither dead nor through.
    int leftNum = 0;

private:
    void SendCrab();
    engine::Sequence EndTheGame();

    engine::Ref<engine::Object> startPoint, endPoint;
    std::vector<engine::Ref<engine::Object>> middle1List, middle2List;
    engine::Ref<HideTaskSaintJuxieGameStart> gameStart;
    engine::Ref<HideTaskSaintJuxieGameEnd> gameEnd;
    bool startRun = false;
    float timeBetween = 0;
    int pangxieCount = 0;
    float totalTime = 40;
};

/// The stone over the crabs' way out at the start of the track, with the button that opens it.
class HideTaskSaintJuxieGameStart : public CrabRaceButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Closed until Cancer is passed, and open from then on.
    void Init();
    void OpenTheStone() override;

private:
    engine::Ref<HideTaskSaintJuxieTask> taskEnity;
    engine::Ref<engine::Object> floorStone;
    engine::Ref<engine::Object> openBtn;
    bool openStone = false;
};

/// The finish line, with the count of crabs through.
class HideTaskSaintJuxieGameEnd : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Init();
    bool CanPass() const { return overCount < overMax; }
    void PangxiePass();

private:
    void ShowCount();

    engine::Ref<engine::WorldText> textMesh;
    engine::Ref<HideTaskSaintJuxieTask> juxieTask;
    int overCount = 0;
    int overMax = 5;
};

/// A crab of the race. It walks its four points and stays at the last; anything thrown kills it, as it does a frog.
class HideTaskSaintJuxiePangxie : public BaseAI {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStep() override;

    void SetPoints(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, engine::Vec3 p4);
    void BeDie(DieType dieType) override;

    engine::Ref<HideTaskSaintJuxieTask> juxieTask;

private:
    bool IsSharedOnline() const override { return false; }

    std::vector<engine::Ref<engine::SpriteRenderer>> renders;
    std::array<engine::Vec3, 4> points{};
    int runNum = 0;
    float fastSpeed = 1;
    float dieTime = 1;
};
