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
    int columns = 1, rows = 1;
    float cellSize = 0.6f;
    std::vector<engine::Ref<ChildBoxInput>> childs;
    float checkTime = 0;
};
