/*
 * Plays out one explosion and applies it to what it touches. Explode keeps the collider on for the
 * first 0.1 seconds, while OnTriggerEnter does the harm, and lets the light last until the full
 * second is over. Thorn bushes are handled apart from animals, which are startled through their
 * triggers and hurt through their bodies.
 */
#include "player/throwing/ThrowBaozhaEnity.h"

#include "animals/BaseAI.h"
#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "level/DayManager.h"
#include "player/throwing/Hunting.h"
#include "world_objects/hazards/BaseStayHurtWupi.h"

namespace {

constexpr std::string_view kLightTag = "ThrowBaozha";
constexpr float kHitSeconds = 0.1f, kLifeSeconds = 1;

}  // namespace

void ThrowBaozhaEnity::Bind(engine::Fields& field) {
    field("baozhaAudio", baozhaAudio);
    field("coll", coll);
}

void ThrowBaozhaEnity::OnStart() {
    Start(Explode());
}

engine::Sequence ThrowBaozhaEnity::Explode() {
    SoundUtil::Play(baozhaAudio);
    DayManager::instance->BuildFirePoint(Owner(), kLightTag);
    DayManager::instance->ChangeFireScale(kLightTag, 1);
    co_await engine::Seconds(kHitSeconds);
    // Whatever walks in from now on is unharmed, though the light is still there.
    coll->SetEnabled(false);
    // Waits the remaining 0.9 seconds, so that the whole life comes to one second.
    co_await engine::Seconds(kLifeSeconds - kHitSeconds);
    DayManager::instance->RemoveFirePoint(kLightTag);
    Owner().Destroy();
}

void ThrowBaozhaEnity::OnTriggerEnter(engine::Collider& other) {
    if (belongNpc) return;
    const std::string_view tag = other.Tag();
    if (tag == Tags::HurtGrass) {
        if (const auto thorns = other.Get<BaseStayHurtWupi>()) thorns->SetDestory(false, other.IsTrigger());
        return;
    }
    const engine::Ref<BaseAI> animal = other.Owner().GetInParents<BaseAI>();
    if (!animal) return;

    const bool isLivePrey = Hunting::IsPrey(tag) && !animal->IsDead();
    if (other.IsTrigger()) {
        // A snake can be startled here and also wounded below, as its trigger and its body arrive
        // separately.
        if (isLivePrey || tag == Tags::Snake) animal->BeDanger();
    } else if (Hunting::IsPredator(tag)) {
        animal->SetWolfDamage(engine::Random::Range(3, 6), Position());
    } else if (isLivePrey && tag != Tags::Bird && tag != Tags::Yeya) {
        animal->BeDie(DieType::Blast);
        Hunting::RemarkOnCatch();
    }
}
