/*
 * Declares the one call that registers the animal components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterAnimalComponents(engine::ComponentRegistry& registry);
