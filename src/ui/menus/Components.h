#pragma once

namespace engine {
class ComponentRegistry;
}

/// The title, level select, the loading screen, adverts and youth mode.
void RegisterMenuComponents(engine::ComponentRegistry& registry);
