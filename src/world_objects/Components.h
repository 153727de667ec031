/*
 * Declares the single call that registers the world object components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterWorldObjectComponents(engine::ComponentRegistry& registry);
