/*
 * Binds the six tools by field name; each keeps its own durability.
 */
#include "player/tools/ToolDefaultManager.h"

#include "engine/Basics.h"

void ToolDefaultManager::Bind(engine::Fields& field) {
    field("knife", knife);
    field("ax", ax);
    field("wadiqi", wadiqi);
    field("highTool", highTool);
    field("worm", worm);
    field("needle", needle);
}
