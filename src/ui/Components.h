/*
 * Declares the one entry point for registering the UI's components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterUiComponents(engine::ComponentRegistry& registry);
