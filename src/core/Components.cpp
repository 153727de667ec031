/*
 * Adds five core component types to the registry that the caller passes in, keeping no state of
 * its own.
 */
#include "core/Components.h"

#include "core/components/LangText.h"
#include "core/components/Markers.h"
#include "core/components/ResetSortOrder.h"
#include "core/components/Rotate.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    registry.Add<EmptyComponent, LangText, ParticleRender, ResetSortOrder, Rotate>();
}
