#pragma once

#include "player/QuestButtons.h"

namespace engine {
class AudioSource;
class Collider;
class SpriteRenderer;
}  // namespace engine

/// Orpheus (Aolufei), dead in the snow beside his harp, and the bare tree over him. Beads hung on the tree call up
/// his ghost, which asks for the four strings of the harp and then goes into the beads. It draws itself from the
/// stage whenever it is shown.
class HideTaskAolufeiWupi : public MusicianButtons {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;
    void OnDisable() override;

    void CheckWupingsShow();
    void PutFozhuOnTree() override;
    void PutFourQinxian() override;
    void GetFozhuShuqing() override;

private:
    engine::Sequence AfterTalk();
    engine::Sequence GhostCome();
    engine::Sequence StartAolufeiTalk();
    engine::Sequence AolufeiSpeakWheretoFind();
    engine::Sequence AolufeiGhostToFozhu();
    void ShowOnly(engine::Ref<engine::Object> button);
    /// Ends whatever talk holds the player.
    void LetGo();

    engine::Ref<engine::Object> aolufeiShiti;  ///< His body.
    engine::Ref<engine::Object> aolufeiGhost;
    engine::Ref<engine::SpriteRenderer> ghostSprite;
    engine::Ref<engine::Object> mousePoint;  ///< The ghost's mouth.
    engine::Ref<engine::Object> shuqinObj, shuqinXianObj;
    engine::Ref<engine::Object> hideAolufeiObj;  ///< The place once the line is done.
    engine::Ref<engine::Object> fozhuObj;
    engine::Ref<engine::Collider> coll;
    engine::Ref<engine::Object> putFozhuBtn, putFourQinxianBtn, getFozhuShuqinBtn;
    engine::Ref<engine::AudioSource> aud;
    bool ghostAlphaCome = false;
    bool hasSpeakWhere = false;  ///< The ghost has told where the flute is, in this life of the object.
    bool holdsPlayer = false, holdsWife = false;
    bool speaking = false;  ///< The ghost has the player's bubble.
};
