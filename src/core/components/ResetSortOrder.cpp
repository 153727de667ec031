/*
 * Copies the template's layer and order to the renderer at start, not in later frames.
 */
#include "core/components/ResetSortOrder.h"

#include "engine/assets/Fields.h"

void ResetSortOrder::Bind(engine::Fields& field) {
    field("layer", layer);
    field("order", order);
}

void ResetSortOrder::OnStart() {
    const auto renderer = Get<engine::Renderer>();
    renderer->layer = layer;
    renderer->order = order;
}
