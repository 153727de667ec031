#include "ui/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/menus/Components.h"

void RegisterUiComponents(engine::ComponentRegistry& registry) {
    RegisterMenuComponents(registry);
}
