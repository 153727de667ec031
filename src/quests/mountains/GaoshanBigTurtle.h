#pragma once

#include <string>
#include <vector>

#include "core/Wuping.h"
#include "quests/QuestRoles.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

/// The big turtle itself, inside its GaoshanBigTurtle: its button, and its collider, which is off while it swims.
class BigTurtleObj : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void StartMove();
    void EndMove();

private:
    engine::Ref<engine::Object> buttons;
    engine::Ref<engine::Collider> colObj;
};

/// The mother of the little turtles of TurtleFindMother. Once they are home she ferries the player between the
/// island in the lake (the left bank) and its eastern shore (the right bank), for one fresh catfish each time he
/// leaves the right bank, but for the first crossing after she comes. While he carries the little turtles, they
/// steal a bite from his bag now and then. On the host or solo only.
class GaoshanBigTurtle : public QuestTurtle {
public:
    static constexpr float kHungerSeconds = 120, kRideHeight = 0.45f, kArrived = 0.1f;

    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

    void FirstCome() override;
    void ClickToMove() override;

private:
    void Init();
    void ProduceTurtleCome(bool toRight);
    void StartTouchi();
    void StartPeopleMove();
    void EndPeopleMove();
    engine::Ref<BigTurtleObj> Turtle() const;

    engine::Ref<engine::Object> turtleLeftPoint, turtleRightPoint, peopleLeftPoint, peopleRightPoint, bigTurtle;
    bool atRight = true;  ///< At the right bank, or heading for it.
    bool isMove = false;
    bool needFish = true;  ///< Leaving the right bank costs a fish.
    engine::Ref<engine::AudioSource> turtleAudio;
    bool turtleEat = true;  ///< The carried turtles' hunger runs.
    float turtleEatTime = kHungerSeconds;
    std::vector<Wuping> canEatThings{Wuping::Lanmei,    Wuping::Yecai,   Wuping::Lingjiao,
                                     Wuping::Zonglvxin, Wuping::Shanyao, Wuping::GrassZushun};
    std::vector<std::string> turtleNamesCn{"莱昂", "拉斐", "多尼", "麦奇"};
    std::vector<std::string> turtleNamesCnFt{"萊昂", "拉斐", "多尼", "麥奇"};
    std::vector<std::string> turtleNamesEn{"Leo", "Raph", "Don", "Mike"};
};
