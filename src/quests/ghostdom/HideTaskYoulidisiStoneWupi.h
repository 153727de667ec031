#pragma once

#include <vector>

#include "world_objects/BaseWupi.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

/// Eurydice (Youlidisi), held in a stone, who sends the player to find her husband and at the end turns to stone
/// with his harp and the beads that hold his soul. She draws herself from the stage whenever she is shown.
class HideTaskYoulidisiStoneWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnFrame() override;
    void OnDisable() override;

    void CheckWupingsShow();

private:
    /// The player stops and faces her, and the talk begins.
    void BeginTalk(engine::Sequence talk);
    engine::Sequence StartTalk();
    engine::Sequence SecondTalk();
    engine::Sequence LastTalk();
    void EndTalk();

    engine::Ref<engine::Object> mousePoint;
    engine::Ref<engine::Object> normalStateObj, stoneStateObj, fozhuObj, shuqinObj;
    std::vector<engine::Ref<engine::SpriteRenderer>> normalSprites;
    engine::Ref<engine::SpriteRenderer> stoneSprite;
    bool sleepTalk = false;      ///< She has been found asleep once.
    bool changeToStone = false;  ///< She is turning to stone.
    float changeStoneTime = 1;
    bool talking = false;
};

/// Around her: her music, once in each life of hers, when the player comes near.
class HideTaskYoulidisiMusicEnity : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool hasPlay = false;
};
