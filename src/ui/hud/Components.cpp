/*
 * Registers the HUD's component types through a single call, in batches of related types. The
 * batches mix types of the namespace `hud` with global ones, so the qualifiers decide which class
 * is meant.
 */
#include "ui/hud/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/hud/BalloonPlace.h"
#include "ui/hud/DangerSigns.h"
#include "ui/hud/DetailItem.h"
#include "ui/hud/DetailRows.h"
#include "ui/hud/GMManager.h"
#include "ui/hud/LookDetailNewManager.h"
#include "ui/hud/LookImageFollowManager.h"
#include "ui/hud/LookImageManager.h"
#include "ui/hud/LookOtherTextEnity.h"
#include "ui/hud/LookTextManager.h"
#include "ui/hud/LookWhereManager.h"
#include "ui/hud/PointTipNewManager.h"
#include "ui/hud/SureOrNotManager.h"
#include "ui/hud/TextMeshRender.h"
#include "ui/hud/ToastPlace.h"
#include "ui/hud/UIManager.h"

void RegisterHudComponents(engine::ComponentRegistry& registry) {
    registry.Add<hud::UIManager, HudGroup, hud::GMManager, DangerSigns, hud::PointTipNewManager>();
    registry.Add<hud::SureOrNotManager, hud::LookWhereManager, FindWupingItem>();
    registry.Add<FloatingMessage, hud::LookTextManager, LookOtherTextEnity, BalloonPlace, hud::LookImageManager,
                 hud::LookImageFollowManager>();
    // `::DetailRows` and `::DetailItem` are the interfaces that these two implement. Without
    // `hud::` the bare names would mean those instead of the classes that draw.
    registry.Add<hud::LookDetailNewManager, TalkShowWupingItem, hud::DetailRows, hud::DetailItem>();
    registry.Add<TextMeshRender, ToastPlace>();
}
