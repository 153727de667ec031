#pragma once

#include "player/QuestButtons.h"
#include "quests/QuestRoles.h"
#include "quests/jungle/HelpOldMan.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine

/// The old man's lost dog. Watered, fed and bandaged (baoza), it follows the player home, and is gone once the old man
/// is seen dead: the dog that then lies beside him is a part of his object.
class HideTaskDogWupi : public DogButtons, public QuestReturner {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void BeHidden() override;
    void Return() override { Status6Running(); }

    void DogDrinkWater() override;
    void DogEatMeat() override;
    void DogBaoza() override;
    /// Sets it following.
    void Status6Running();

private:
    enum class Pose { Idle, Shout, Run };

    void SetPose(Pose pose);
    void ShowButtonFor(int stage);
    /// The player tends it for a moment; then the line goes on to `next`, on which he remarks.
    engine::Sequence Tend(HelpOldMan::Stage next, Phrase remark);
    void ChooseTheWay();

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Body> rigbody;
    engine::Ref<engine::Object> drinkWaterBtn, eatMeatBtn, baozaBtn, drinkWaterObj, baozaObj;
    bool isKelian = false;     ///< The player has pitied it already.
    bool isEating = false;     ///< It is being tended.
    bool isRuning = false;     ///< It follows the player.
    bool willDisable = false;  ///< It has stopped following for good.
    float checkTime = 0.2f;    ///< Seconds until it looks for the player again.
    engine::Vec3 heading{0};
};
