/*
 * Declares the call that registers the task and training components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterTaskComponents(engine::ComponentRegistry& registry);
