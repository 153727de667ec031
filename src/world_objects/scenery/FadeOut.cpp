#include "world_objects/scenery/FadeOut.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

engine::Sequence FadeOut(engine::Ref<engine::Object> object) {
    const auto renderers = object->GetAllInChildren<engine::Renderer>();
    for (float left = 1; left > 0; left -= engine::Time::Delta()) {
        for (const auto& renderer : renderers) renderer->color.a -= engine::Time::Delta();
        co_await engine::NextFrame();
    }
}
