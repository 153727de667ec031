/*
 * Declares the registration of the online components, needing only the registry's name.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterOnlineComponents(engine::ComponentRegistry& registry);
