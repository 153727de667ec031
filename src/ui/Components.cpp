/*
 * Registers the HUD components, then the menu components, in the registry passed in.
 */
#include "ui/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/hud/Components.h"
#include "ui/menus/Components.h"

void RegisterUiComponents(engine::ComponentRegistry& registry) {
    RegisterHudComponents(registry);
    RegisterMenuComponents(registry);
}
