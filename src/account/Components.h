/*
 * Declares the registration of the account components, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterAccountComponents(engine::ComponentRegistry& registry);
