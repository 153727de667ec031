#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ChildBoxInput;

/// The footprint under a ghost: a grid of cells, laid out when it is first shown, that are green where the thing may
/// stand and red where it may not.
class BoxInput : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Every cell allows it, as things stand now.
    bool CanPut() const;
    /// Asks for land (the default), for inland water or, with both set, for the open sea. It must be active.
    void SetIfInWater(bool inWater, bool outSea);
    /// Has the cells coloured afresh in the first frame in which they show again.
    void Clean() { checkTime = 0; }

private:
    /// Another thing that lies on the floor has its middle too near this one's, which would hide it.
    bool IsOnAnotherFloorThing() const;

    int columns = 1, rows = 1;
    float cellSize = 0.6f;
    float apart = 0;  ///< How near the middle of a floor thing may be; 0 for any.
    std::vector<engine::Ref<ChildBoxInput>> childs;
    float checkTime = 0;
};
