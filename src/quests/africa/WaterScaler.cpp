/*
 * Sets the surface's alpha to transparency times strength, so 0.4 at strength 0.5 gives 0.2;
 * without a surface nothing happens.
 */
#include "quests/africa/WaterScaler.h"

#include "engine/Basics.h"
#include "engine/render/SpriteRenderer.h"

void WaterScaler::Bind(engine::Fields& field) {
    field("transparency", transparency);
    field("strength", strength);
    field("surface", surface);
}

void WaterScaler::Apply() {
    if (!surface) return;
    surface->color.a = transparency * strength;
}
