#pragma once

#include "player/QuestButtons.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

/// The dying old man of HelpOldMan, later his body and his grave (fenmu). Nothing of him is saved: he takes his look
/// from the stage whenever he is shown. The second player never sees him.
class HideTaskOldManWupi : public OldManButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

    void OldManDrinkWater() override;
    void StartMaiZang() override;

private:
    void CheckStatus(bool isFirstBuild);
    engine::Sequence FirstSee();
    void SecondSee();
    void ShowThirst();
    engine::Sequence StartTalk();
    engine::Sequence FindOldManDie();
    engine::Sequence MaizangEnd();
    /// The end of OldManAgain's errand: the ghost that came along in the player's ornament fetches his dog.
    engine::Sequence GhostComeLetDogGo();

    engine::Ref<engine::Object> manLiveObj, manDieObj, fenmuObj, dogObj, ghostTran;
    engine::Ref<engine::Object> mousePoint;  ///< His mouth, where the borrowed bubbles point.
    engine::Ref<engine::Object> waterBtn, maizaBtn, drinkWaterObj;
    engine::Ref<engine::AudioSource> audioSource;  ///< The farewell music.
    engine::Ref<engine::Animator> dogAnim;
    engine::SequenceId thirstShown{};
    bool isTalking = false;
};
