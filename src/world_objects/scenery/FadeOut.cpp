/*
 * Lowers the alpha of the given renderers together at a fixed rate of 1 per second, so a picture
 * that starts at 0.5 is already invisible after half a second.
 */
#include "world_objects/scenery/FadeOut.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

engine::Sequence FadeOut(engine::Ref<engine::Object> object) {
    return FadeOut(object->GetAllInChildren<engine::Renderer>());
}

engine::Sequence FadeOut(std::vector<engine::Ref<engine::Renderer>> renderers) {
    for (float left = 1; left > 0; left -= engine::Time::Delta()) {
        for (const auto& renderer : renderers) renderer->color.a -= engine::Time::Delta();
        co_await engine::NextFrame();
    }
}
