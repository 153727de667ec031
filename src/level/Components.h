/*
 * Declares the single function that registers the level's components with the engine's registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterLevelComponents(engine::ComponentRegistry& registry);
