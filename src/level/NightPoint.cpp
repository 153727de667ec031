/*
 * Moves its object onto the target at every step, and destroys that object on the first step that
 * finds no target, so one has to be set before stepping begins.
 */
#include "level/NightPoint.h"

#include "engine/assets/Fields.h"
#include "engine/render/Night.h"

void NightPoint::Bind(engine::Fields& field) {
    field("light", light);
}

void NightPoint::OnStep() {
    SetRightPosition();
}

void NightPoint::SetRightPosition() {
    if (target) {
        Owner().SetPosition(target->Position());
    } else {
        Owner().Destroy();
    }
}

void NightPoint::SetWidth(float width) {
    light->width = width;
}
