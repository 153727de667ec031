#pragma once

#include "core/SortingLayers.h"

/// Puts its object's renderer on a sorting layer and order before the first frame.
class ResetSortOrder : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;

private:
    SortingLayers layer = SortingLayers::Ground;
    int order = 0;
};
