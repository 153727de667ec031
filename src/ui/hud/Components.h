/*
 * Declares the one call that registers the HUD's component types.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterHudComponents(engine::ComponentRegistry& registry);
