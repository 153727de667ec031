#pragma once

namespace engine {
class ComponentRegistry;
}

/// Everything that the player builds or sets down, and the screens for it.
void RegisterBuildingComponents(engine::ComponentRegistry& registry);
