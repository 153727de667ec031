/*
 * Adds the component types of the rendering code to the registry it is given, in one call, so a
 * further type has to join that list.
 */
#include "engine/Components.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Night.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteRow.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera, SpriteRenderer, SpriteRow, LineRenderer, Particles, WorldText, NightLayer, Light, Veil>();
}

}  // namespace engine
