/*
 * Sets the drawing layer and order of its object's world text once, on creation.
 */
#include "ui/hud/TextMeshRender.h"

#include "engine/scene/Object.h"

void TextMeshRender::OnCreate() {
    engine::WorldText& text = *Get<engine::WorldText>();
    text.layer = engine::SortingLayer::Ground;
    text.order = 4;
}
