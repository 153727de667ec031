/*
 * Declares the registration of the quest components; the reference parameter needs only a forward
 * declaration of the registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterQuestComponents(engine::ComponentRegistry& registry);
