#include "ui/menus/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/adverts/AddGoldLuoboManager.h"
#include "ui/adverts/AdvertCard.h"
#include "ui/adverts/LookAdTipManager.h"
#include "ui/adverts/PolyAdsManager.h"
#include "ui/menus/LoadingEnity.h"
#include "ui/menus/LoadingManager.h"

void RegisterMenuComponents(engine::ComponentRegistry& registry) {
    registry.Add<AddGoldLuoboManager, AdvertCard, LookAdTipManager, PolyAdsManager>();
    registry.Add<LoadingEnity, LoadingManager>();
}
