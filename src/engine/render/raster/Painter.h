#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/raster/PictureCache.h"

namespace engine {

/// Turns draw lists into batches of triangles for one renderer, at one scale. It owns every texture.
class Painter {
public:
    Painter(SDL_Renderer& renderer, float pixelsPerUnit);

    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// Rasterises what the list shows for the first time, and batches it.
    void Prepare(const DrawList& list, int targetHeight);
    /// Draws what was prepared last.
    void Paint(Color background) { Paint(frame, background); }
    int DrawCalls() const { return static_cast<int>(frame.batches.size()); }

    void Preload(const DrawList::SpriteSource& source) { world.Find(source); }
    void EndScene();

private:
    struct Batch {
        SDL_Texture* texture;
        bool takesPlainShapes;
        size_t firstVertex, firstIndex;
    };
    struct Geometry {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Batch> batches;
    };
    struct CameraTexture {
        Ref<Camera> camera;
        Texture texture;
        int pictureNumber = 0;
    };

    void Build(Geometry& geometry, const DrawList& list, int targetHeight);
    Region RegionOf(const DrawList::Shape& shape);
    Region RegionOf(Ref<Camera> camera);
    void Paint(const Geometry& geometry, Color background);

    SDL_Renderer* renderer;
    float pixelsPerUnit;
    PictureCache world, interface;
    std::vector<CameraTexture> cameraTextures;
    Geometry frame;
};

}  // namespace engine
