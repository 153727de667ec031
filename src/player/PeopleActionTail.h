#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class LineRenderer;
}

class PeoplePlayer;
class ThrowArrow;
class ThrowBaozhu;
class ThrowStone;
class ThrowZuzi;

/// A character's aim: previews the flight of a throw and launches that character's own projectiles.
/// A flight runs through true positions (x, height, z) and keeps the z of its start.
class PeopleActionTail : public engine::Component {
public:
    /// As announced to the partner. Zuzi is the bamboo fork, baozhu the firecracker.
    enum class Kind { Stone = 1, Zuzi, Arrow, Baozhu };

    void Bind(engine::Fields& field) override;
    void OnCreate() override;

    /// Starts aiming along an offset from the button's centre. False, with nothing shown, for an offset of zero.
    bool ReadyShoot(float x, float y);
    /// Turns the aim, and the character with it. False for an offset of zero: the caller cancels the aim.
    bool MoveShoot(float x, float y);
    /// Redraws the preview from where the character is now.
    void ForeachDraw();
    /// Hides the preview.
    void ResetShoot();

    /// Launches along the aim, and tells the partner.
    void Throw(Kind kind);
    /// Only launches. An unknown kind does nothing.
    void Launch(Kind kind, float x, float y);
    /// From now on its projectiles fly without any effect.
    void SetIsNpcActionTail();
    /// Throws so far, own or the partner's.
    int Launches() const { return launches; }

    /// Where a true position is drawn: half its height shows as height and half as depth.
    static engine::Vec3 ToTruePos(engine::Vec3 pos) { return {pos.x, pos.y / 2, pos.z + pos.y / 2}; }
    /// `count` true positions of a flight, 0.04 s apart, from `start` on. After the landing they repeat it.
    static std::vector<engine::Vec3> DrawThink(engine::Vec3 start, engine::Vec2 power, size_t count);

    engine::Ref<engine::Object> startPoint;  ///< At the hand; its world position is a true one.
    engine::Ref<ThrowStone> throwStone;
    engine::Ref<ThrowZuzi> throwZuzi;
    engine::Ref<ThrowArrow> throwArrow;
    engine::Ref<ThrowBaozhu> throwBaozhu;

private:
    engine::Sequence InitParam();

    engine::Ref<PeoplePlayer> player;
    engine::Ref<engine::LineRenderer> lineRender;
    int pointCount = 32;
    std::vector<engine::Ref<engine::Object>> floorTail;  ///< A ground mark under each point of the line.
    float myPower = 0;
    float xPower = 0, yPower = 0;
    int launches = 0;  ///< Throws so far, own or the partner's.
};
