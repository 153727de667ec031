/*
 * Shows or hides one piece of stored meat by swapping its sprite and switching the whole object on
 * or off.
 */
#include "world_objects/camp/HomeMeatEnity.h"

#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "engine/Basics.h"
#include "engine/render/SpriteRenderer.h"

void HomeMeatEnity::Bind(engine::Fields& field) {
    field("meatSprite", meatSprite);
}

void HomeMeatEnity::SetMeat(Wuping kind) {
    const FoodParam* food = Constants::foodParam.Find(kind);
    meatSprite->sprite = BuildUtil::GetWupingSprite(kind);
    // A kind without an entry in foodParam keeps scale 1.
    meatSprite->Owner().SetScale(food ? food->scale : 1);
    Owner().SetActive(true);
}

void HomeMeatEnity::Disable() {
    Owner().SetActive(false);
}
