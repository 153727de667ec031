#pragma once

#include <vector>

#include "core/GameEnums.h"
#include "world_objects/BaseWupi.h"

namespace engine {
class SpriteRenderer;
}

/// A stone, fork or arrow on the ground: one of the level's grid, or a landed one from the player's pools.
class BaseThrowWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void LookDetail() override;
    /// Takes it into the tool bar, or says why not.
    void PickUp();
    void SyncDoingCaiji() override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void BeHidden() override;
    void SetOnlineCaijiToEnd() override;

    /// It has landed, and holds slot `id` of its pool.
    void EndThrow(bool inWater, int id);
    /// Moves a struck animal onto its point.
    void SetThrowTarget(engine::Ref<engine::Object> target);

    ThrowThing throwThing = ThrowThing::ThrowStone;
    int orderId = 0;      ///< Its slot in the pool.
    bool inFloor = true;  ///< It belongs to the level's grid.

private:
    /// The same in both games of an online pair.
    std::string LockTag() const;
    bool CheckHasRoom() const;
    void AddToToolBar() const;

    std::vector<engine::Ref<engine::SpriteRenderer>> bodySprites;
    engine::Ref<engine::SpriteRenderer> shadowSprite;
    engine::Ref<engine::Object> targetPos;
};
