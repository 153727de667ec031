/*
 * Plays out one explosion and then removes itself. OnStart sounds and lights it and sets two
 * timers: the collider works for the first tenth of a second, while the light and the object last
 * a full second. Whatever enters the collider in that time is sorted by tag and by whether its own
 * collider is solid.
 */
#include "world_objects/hazards/BigBaozhaEnity.h"

#include <algorithm>

#include "animals/BaseAI.h"
#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "level/DayManager.h"
#include "world_objects/hazards/BaseStayHurtWupi.h"

namespace {

constexpr float kBlastSeconds = 0.1f;
constexpr float kLifeSeconds = 1;
constexpr std::string_view kLight = "BigBaozha";
constexpr float kLightScale = 1.75f;

constexpr std::string_view kWounded[] = {Tags::Wolf, Tags::DaEyu, Tags::Snake};
constexpr std::string_view kScared[] = {Tags::Frog,      Tags::Bird, Tags::Fish, Tags::Tuzi,
                                        Tags::Sijiaoshe, Tags::Yeya, Tags::Snake};

}  // namespace

void BigBaozhaEnity::Bind(engine::Fields& field) {
    field("baozhaAudio", baozhaAudio);
    field("coll", coll);
}

void BigBaozhaEnity::OnStart() {
    SoundUtil::Play(baozhaAudio);
    DayManager::instance->BuildFirePoint(Owner(), kLight);
    DayManager::instance->ChangeFireScale(kLight, kLightScale);
    // Without this, anything walking in during the rest of the second would still be struck.
    After(kBlastSeconds, [this] { coll->SetEnabled(false); });
    After(kLifeSeconds, [this] {
        DayManager::instance->RemoveFirePoint(kLight);
        Owner().Destroy();
    });
}

void BigBaozhaEnity::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::HurtGrass)) {
        // Passing true marks the blast as big, which the base SetDestory ignores; only an override
        // can react to it.
        if (const auto plant = other.Owner().GetInParents<BaseStayHurtWupi>())
            plant->SetDestory(true, other.IsTrigger());
        return;
    }
    const auto animal = other.Owner().GetInParents<BaseAI>();
    if (!animal) return;
    // An animal's solid collider takes the wound and its trigger takes the fright. Snake is in
    // both lists, so it can get both from one blast.
    if (!other.IsTrigger()) {
        if (std::ranges::count(kWounded, other.Tag())) animal->SetWolfDamage(1, Position());
    } else if (!animal->IsDead() && std::ranges::count(kScared, other.Tag())) {
        animal->BeDanger();
    }
}
