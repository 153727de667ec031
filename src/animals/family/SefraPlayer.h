#pragma once

#include <optional>
#include <string>

#include "animals/family/FamilyMember.h"
#include "animals/family/Follower.h"
#include "core/Wuping.h"
#include "engine/render/Sprite.h"

class BaseYingdiWupi;
class FireWupi;

/// The wife. She follows the player, carries the son and keeps his food and water with her own, lives off her camp
/// while the player is away, flees from what chases him, and sleeps when he does. Reach her through SefraManager.
class SefraPlayer : public engine::Singleton<SefraPlayer, Follower> {
public:
    /// Food (shiwu) and water.
    struct Needs {
        float shiwuMax, waterMax;
        float shiwu = shiwuMax, water = waterMax;

        float ShiwuBili() const { return shiwu / shiwuMax; }
        float WaterBili() const { return water / waterMax; }
        void Add(float moreShiwu, float moreWater);
    };

    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStep() override;

    /// Walks to a bed. False if she is in bed already, or sits far from the player.
    bool GoToSleep(engine::Vec3 spot, bool face);
    /// She then sits until she is asked to follow.
    void ToWakeUp();
    /// False unless she sat and was free to stand up.
    bool ToFollowBrannoc();
    /// A scripted talk holds her still.
    void SetTalking(bool talking);
    void CheckFollowBtnShow() const;

    void ToHungTovi(engine::Sprite sprite);
    void ToLoseTovi();

    /// Queues a line if she is up and none waits, or in any case with `force`.
    void SetNextSpeakWord(std::string text, bool force);
    void CleanNextSpeakWord();

    Needs& NeedsOf(FamilyMember member) { return member == FamilyMember::Tovi ? toviNeeds : sefraNeeds; }
    void EatWuping(float shiwu, float water, FamilyMember member, Wuping item);
    void AutoEatWuping(float shiwu, float water, FamilyMember member) { NeedsOf(member).Add(shiwu, water); }
    void DrinkWaterEnd();
    void ClearAutoEatDrinkFail() { lacking = {}; }

    engine::Ref<BaseYingdiWupi> lastYingdi;  ///< The camp and the fire in whose circles she is.
    engine::Ref<FireWupi> lastFire;
    bool isSit = false;
    bool brannocNear = false;
    bool hungTovi = false;  ///< She carries the son.
    bool willShowBirdEyes = false;
    Needs sefraNeeds{800, 500}, toviNeeds{150, 100};
    engine::Ref<engine::Object> sefraBloodTarget, toviBloodTarget;

private:
    static constexpr float kTickSeconds = 4;

    enum class Action { None, WalkToBed, Sleep };

    /// What her camp was last found to lack; she does not look again until the player has been there.
    struct Lacking {
        bool sefraFood = false, toviFood = false, water = false, fireWood = false;
    };

    Manner GetManner() const override { return {.strolls = true, .catchUpBeyond = 15, .besideHim = true}; }
    void MustFollowBrannoc();
    void Tick();
    void SetCarrying(engine::Sprite sprite);
    void SefraSpeakAfterToviLose();
    void FollowAction();
    void ToSleep();

    void CountNPCShiwuAndWater();
    void AutoEatSomeThing();
    void AutoAddFireWood();
    void NoteStoreChanged() const;

    engine::Sequence RunAway(float distance);
    void ChoseRunPoint(float distance);
    void CountFlight();
    void EndFlight();
    void LoseToviInFlight();

    engine::Ref<engine::SpriteRenderer> carrySprite;
    engine::Ref<engine::Object> hungBabyTrigger, buttons;

    Action actionType = Action::None;
    float actionTimeCount = 0, actionTimeMax = 0;  ///< Seconds to the action's next check, and to its end.
    bool bedFaceRight = true;
    float countShiwuTime = kTickSeconds;
    Lacking lacking;

    bool runAwayByDanger = false;
    bool runAwayWait = false;  ///< Between two runs of a flight.
    float runAwayTime = 0, runTotalDangerTime = 0;

    std::optional<std::string> nextSpeakWord;
    int loseToviNumCount = 0;  ///< Ticks since the son was lost.
    bool isTalking = false;
};
