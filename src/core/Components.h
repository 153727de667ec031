#pragma once

namespace engine {
class ComponentRegistry;
}

/// Lets templates name the components of core/components.
void RegisterCoreComponents(engine::ComponentRegistry& registry);
