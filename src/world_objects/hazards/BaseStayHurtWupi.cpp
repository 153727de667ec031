/*
 * Hurts the player or large animals that touch an intact plant or rock. Which of beforeObj and
 * afterObj is active is itself the state, so no separate flag can disagree with the look. A broken
 * one stays in place but does no harm.
 */
#include "world_objects/hazards/BaseStayHurtWupi.h"

#include "animals/BaseAI.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "online/OnlineWupingManager.h"
#include "player/people/WaterAndBoat.h"
#include "player/vitals/HealthManager.h"

void BaseStayHurtWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("beforeObj", beforeObj);
    field.Optional("afterObj", afterObj);
    field("hurtNum", hurtNum);
}

bool BaseStayHurtWupi::IsIntact() const {
    return beforeObj->IsActiveSelf();
}

void BaseStayHurtWupi::SetIntact(bool intact) {
    beforeObj->SetActive(intact);
    if (afterObj) afterObj->SetActive(!intact);
}

void BaseStayHurtWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    SetIntact(status == PlaceParam::kPresent);
    Owner().SetActive(true);
    // Registered under nameTag, which BeHidden uses again to remove the entry.
    OnlineWupingManager::instance->RegisterCaiji(nameTag, this);
}

void BaseStayHurtWupi::BeHidden() {
    BaseWupi::BeHidden();
    OnlineWupingManager::instance->RemoveCaiji(nameTag);
}

void BaseStayHurtWupi::OnTriggerEnter(engine::Collider& other) {
    if (!IsIntact()) return;
    if (other.HasTag(Tags::Player)) {
        // A player aboard a boat is spared.
        if (!survivor::Water().IsAboard()) HealthManager::instance->CostTineng(TinengChange::HealthChange, hurtNum);
    } else if (!other.IsTrigger() && (other.HasTag(Tags::Wolf) || other.HasTag(Tags::DaEyu))) {
        // Only solid colliders of the two animal kinds count, and a roll of 0 to 4 wounds, which
        // is about half the time.
        const auto animal = other.Owner().GetInParents<BaseAI>();
        if (animal && engine::Random::Range(0, 10) < 5) animal->SetWolfDamage(1, Position());
    }
}

void BaseStayHurtWupi::SetDestory(bool isBig, bool) {
    // The intact test also keeps a second blast from recording the loss twice.
    if (isBig || !afterObj || !IsIntact()) return;
    SetIntact(false);
    RecordAsTaken();
}

void BaseStayHurtWupi::SetOnlineCaijiToEnd() {
    // Changes the look without RecordAsTaken, unlike SetDestory.
    if (afterObj) SetIntact(false);
}
