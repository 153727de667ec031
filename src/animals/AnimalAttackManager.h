#pragma once

#include <vector>

#include "engine/scene/Component.h"

class BaseHomeWupi;
class HideTaskOdinLevel5;

/// Runs the night raids on the player's camp, and the quest fight against five snow wolves. Only the host or a solo
/// game does anything here. A raid under way is not saved; the day of the next one is PlaceManager's.
class AnimalAttackManager : public engine::Singleton<AnimalAttackManager> {
public:
    enum class Status { Idle, Announced, Running };

    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;

    /// 0 or less is no raids, then 1 (easy) to 3 (hell).
    int GetAnimalAttackLevel() const { return animalAttackLevel; }
    /// The daily check: announces a raid for the night if one is due and the camp is worth it.
    void CheckComeAnimalAttack();
    /// A raider was killed or has given up. The last one ends the raid.
    void SetAttackAnimalNumLose();
    /// A predator that was driven off may leave dung or teeth.
    void ProduceAnimalShit(bool isRaider, engine::Vec3 position);

    /// Announces the snow-wolf fight, which is judged to the quest object. False when none starts: off the trial's
    /// stage, on the second player's game, or while a raid runs.
    bool SnowWolfTaskInit(engine::Ref<HideTaskOdinLevel5> trial);
    /// A raider is being driven off by hits.
    void SetTaskHurtNumAdd();

private:
    static constexpr float kStartCheckSeconds = 10;
    static constexpr float kTheftSeconds = 18;

    void AddRaiderHome(std::string_view prefab);
    int ScoreCamp() const;
    void Announce(int raiders);
    void CheckAnimalProduce();
    void ReleaseRaider(int index);
    void LoseMyWuping();
    void EndAnimalAttack();
    void JudgeTrial();

    std::vector<engine::Ref<BaseHomeWupi>> animals;  ///< The raiders' homes.
    int animalAttackLevel = 0;
    Status attackStatus = Status::Idle;
    int thisAttackNum = 0;    ///< Raiders announced.
    int attackAnimalNum = 0;  ///< Raiders still in the raid.
    float attackReadyCheckTime = kStartCheckSeconds;
    float attackMaxTime = 0;  ///< The longest life of a raider.
    float attackCurrentTime = 0;
    float loseWupingTime = kTheftSeconds;

    bool inTask = false;  ///< The raid is the quest fight.
    engine::Ref<HideTaskOdinLevel5> level5;
    int taskHurtNum = 0;
};
