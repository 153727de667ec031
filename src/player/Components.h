#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterPlayerComponents(engine::ComponentRegistry& registry);
/// The bag, vital stats, tools, projectiles, controls and voice. Part of the above.
void RegisterGearComponents(engine::ComponentRegistry& registry);
