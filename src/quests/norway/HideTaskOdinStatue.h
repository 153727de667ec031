#pragma once

#include "player/QuestButtons.h"

/// The statue (shenxiang) of Odin that starts the Odin line when the player first walks up to it, and takes the
/// seven sapphires (baoshi) of TreasureMap into its sockets to open the trials.
class HideTaskOdinStatue : public OdinStatueButtons {
public:
    static constexpr int kGemsWanted = 7;
    static constexpr float kSetSeconds = 1.5f;

    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Takes the gems only 1.5 s after the tap, together with the stage.
    void PutOdinBaoshiOn() override;

private:
    void EndPutOdinBaoshi();

    engine::Ref<engine::Object> baoshiObj;  ///< The gems in the sockets.
};
