#pragma once

#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"

/// The markers of things laid down on a map so far. A long shore sets the marker of its sea every few units, and of
/// those that would lie over one another, only the first is shown.
class MarkerCrowd {
public:
    /// False, and keeps nothing, where a marker of the same picture already covers part of `area`.
    bool Admit(const engine::Sprite& sprite, const engine::Rect& area) {
        for (const auto& [picture, taken] : laid) {
            if (picture == sprite && taken.Overlaps(area)) return false;
        }
        laid.emplace_back(sprite, area);
        return true;
    }

private:
    std::vector<std::pair<engine::Sprite, engine::Rect>> laid;
};
