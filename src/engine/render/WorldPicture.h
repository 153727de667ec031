#pragma once

#include <span>

#include "engine/render/View.h"

namespace engine {

class DrawList;
class Renderer;

/// All running renderers. Their places are kept in one compact array, so one that is out of view costs a few
/// comparisons and its object is never touched.
class WorldPicture {
public:
    /// Adds what is in view to the list, back to front.
    static void Draw(DrawList& list, const View& view);
    /// The same for these renderers alone, running or not.
    static void Draw(DrawList& list, const View& view, std::span<const Renderer* const> renderers);

    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);
    static void NoteMoved(const Renderer& renderer);
};

}  // namespace engine
