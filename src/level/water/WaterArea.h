#pragma once

#include "engine/scene/Object.h"

/// A trigger that marks water. Areas overlap, so each mover keeps the list of those it is in; an area only adds and
/// removes itself, and tells the mover when it has left the last. The partner's avatar takes no part.
class WaterArea : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    enum class Kind { Fresh, Undrinkable, CoastalSea, OpenSea, Swamp };

    virtual Kind GetKind() const = 0;

private:
    void Cross(engine::Collider& other, bool entering) const;
};

/// Fresh water.
class WaterEnter : public WaterArea {
public:
    void Bind(engine::Fields& field) override;
    void SetFrozenWater(bool value) { frozenWater = value; }

    bool frozenWater = false;  ///< Frozen or poisoned: not to be drunk.

private:
    Kind GetKind() const override { return frozenWater ? Kind::Undrinkable : Kind::Fresh; }
};

class SeaEnter : public WaterArea {
public:
    void Bind(engine::Fields& field) override;

    bool isOutSea = false;  ///< Too deep to wade.

private:
    Kind GetKind() const override { return isOutSea ? Kind::OpenSea : Kind::CoastalSea; }
};

/// Swamp (zaoze).
class ZaozeEnter : public WaterArea {
private:
    Kind GetKind() const override { return Kind::Swamp; }
};
