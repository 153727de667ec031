#pragma once

#include <functional>
#include <span>

#include "engine/render/Stamp.h"
#include "engine/render/View.h"

namespace engine {

class DrawList;
class Renderer;

/// All running renderers. Their places are kept in one compact array, so one that is out of view costs a few
/// comparisons and its object is never touched.
class WorldPicture {
public:
    /// Adds what is in view to the list, back to front, and the stamps among it. With a `leastReach`, a renderer that
    /// reaches less far, or is `fine`, is left out. The `sky` goes between the ground and what stands on it.
    static void Draw(DrawList& list, const View& view, std::span<const Stamp> stamps = {}, float leastReach = 0,
                     const std::function<void(DrawList&)>& sky = {});
    /// The same for these renderers alone, running or not.
    static void Draw(DrawList& list, const View& view, std::span<const Renderer* const> renderers);

    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);
    static void NoteMoved(const Renderer& renderer);

private:
    struct Piece;

    static void DrawSorted(DrawList& list, const View& view, std::span<Piece> pieces,
                           const std::function<void(DrawList&)>& sky = {});
};

}  // namespace engine
