#pragma once

#include "quests/QuestRoles.h"

namespace engine {
class SpriteRenderer;
}

/// The whirlpool (xuanwo) of SevenBaoshi, which wanders through seven places of the sea, one a stage. A line fished
/// at it may bring up the stage's gem (baoshi); the whirlpool then fades and comes up again at the next place. It is
/// made once as the level loads and registers with HideTaskManager, which relays the fishing to it. It keeps nothing
/// that a save must hold: its place follows from the stage. On the second player's game it never shows.
class HideTaskSevenBaoshi : public QuestWhirlpool {
public:
    /// Its reach: a float closer than this to its middle may hook the gem.
    static constexpr float kReach = 2;

    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;
    /// Places itself by the stage, whatever the map gives.
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void BeHidden() override;

    /// Where it turns at that stage; far outside the level once the line is done.
    static engine::Vec3 GetVectPos(int stage);
    bool CheckCanFishBaoshi(engine::Vec3 point) const override;
    /// Gives the gem of that stage, once, raises the stage and sets off for the next place.
    void GetTheBaoshi(int end) override;

private:
    /// Up again, whole, at the place it set off for.
    void ComeUp();
    void SetAlpha(float alpha);

    engine::Ref<engine::SpriteRenderer> xuanwoRender;
    engine::Vec3 targetPos{0};
    bool startHide = false;   ///< Fading out after giving a gem.
    float hideTime = 1;       ///< Seconds of fading left.
    float fadeSeconds = 1;    ///< The whole fade, as the template gives it.
    bool baoshiCome = false;  ///< It gave its gem.
    float spin = 0;           ///< The turn of its water, in degrees.
};
