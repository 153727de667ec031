#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

class BaseAI;

/// Something thrown. Each character keeps one of every kind, inactive in a holder, and uses it for every throw. It
/// flies left or right in an upright arc, apart from its holder, and returns there when it has landed.
class Projectile : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// It is the partner's: it flies for show, hits nothing and leaves nothing behind.
    void SetBelongNpc() { belongNpc = true; }
    void EnterWater();
    void OutWater();
    /// It drops short, and breaks where it lands.
    void MustBeBroken();

    bool belongNpc = false;
    bool inWater = false;
    /// The ordinary waters and the open seas that it is in. The water areas keep these lists.
    std::vector<engine::ObjectId> lastSeaEnterHashCode, lastSeaOutHashCode;

protected:
    /// Only the direction of `aim` counts. Without one the throw is called off, and the result is false.
    bool Launch(engine::Vec2 aim, float power);
    void Fly();
    void MoveTo(engine::Vec3 position);
    /// Back to the holder. The player may aim again.
    void PutAway();
    bool IsLostAtSea() const { return !lastSeaOutHashCode.empty() && lastSeaEnterHashCode.empty(); }
    engine::Vec3 GroundPoint() const;

    virtual void HitPredator(BaseAI& /*animal*/, std::string_view /*tag*/) {}
    /// The body of a small animal that is alive.
    virtual void HitPrey(BaseAI& /*animal*/, std::string_view /*tag*/) {}
    virtual bool ScaresSnakes() const { return true; }

    engine::Ref<engine::Object> childSprite;
    engine::Vec2 velocity{0};  ///< In multiples of Speed::StoneSpeed.
    bool canHurt = false;
    bool beTarget = false;  ///< It hit an animal in this flight.
    bool mustBroken = false;

private:
    engine::Ref<engine::SpriteRenderer> shadowSprite;
    engine::Ref<engine::Object> holder;
};
