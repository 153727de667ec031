/*
 * Moves a thing between the world, the survivor's arms and its place as a ghost. A carried thing
 * goes through Lift, HoldGhostAt and PutDown; a new one through HoldNew, HoldGhostAt and Build.
 * Neither ending clears the placing flag, which is left to StopPlacing.
 */
#include "player/people/Carrying.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "world_objects/BaseWupi.h"

void Carrying::Bind(engine::Fields& field) {
    field("carrySprite", picture);
}

void Carrying::Lift(engine::Ref<engine::Object> obj) {
    BaseWupi& lifted = *obj->Get<BaseWupi>();
    thing = obj;
    tag = lifted.nameTag;
    lifted.isFrozen = true;
}

void Carrying::ShowLoad(engine::Sprite sprite, float scale) {
    picture->sprite = sprite;
    picture->Owner().SetScale(scale);
}

void Carrying::ClearLoad() {
    picture->sprite = {};
    picture->color = engine::kWhite;
}

void Carrying::ShowFaint(bool faint) {
    picture->color = faint ? engine::kWhite.WithAlpha(0.5f) : engine::kWhite;
}

void Carrying::HoldGhostAt(engine::Vec3 pos) {
    thing->SetPosition(pos);
    thing->Get<BaseWupi>()->ReadyToPut();
    placing = true;
}

bool Carrying::CheckCanDrop() const {
    return thing && thing->Get<BaseWupi>()->CheckIfCanPut();
}

void Carrying::TakeBackGhost() {
    if (thing) thing->Get<BaseWupi>()->NotToPut();
}

void Carrying::PutDown() {
    BaseWupi& put = *thing->Get<BaseWupi>();
    // Undoes the freeze from Lift. The thing and its tag stay remembered until Forget.
    put.isFrozen = false;
    put.SureToPut();
}

void Carrying::Build() {
    thing->Get<BaseWupi>()->SureToPut();
    thing = nullptr;
}
