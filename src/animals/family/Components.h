/*
 * Declares the single entry point for registering the family's components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterFamilyComponents(engine::ComponentRegistry& registry);
