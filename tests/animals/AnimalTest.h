#pragma once

#include "drive/AnimalHomes.h"
#include "player/PeoplePlayer.h"
#include "player/vitals/HealthManager.h"
#include "support/LevelTest.h"

/// A level in which animals are put around the player.
class AnimalTest : public LevelTest {
protected:
    static PeoplePlayer& Player() { return *PeoplePlayer::instance; }

    /// The animal of a home such as "WolfHome", out, at an offset from the player.
    static engine::Ref<BaseAI> Place(const std::string& home, float dx, float dz = 0) {
        return drive::PlaceAnimal("Prefab/Animals/" + home, Player().Position() + engine::Vec3(dx, 0, dz));
    }
    static std::string Read(engine::Component& component, const std::string& field) {
        return engine::Fields::Inspect(component).at(field);
    }
    /// Under its home's own kind.
    static bool HomeIsRecordedEmpty(const BaseAI& animal) {
        const auto& changes = PlaceManager::instance->UnsavedChanges();
        const auto record = changes.find(animal.HomeTag());
        return record != changes.end() && record->second.wpType == animal.Owner().Parent()->Get<BaseWupi>()->wpType;
    }
    static void Hit(BaseAI& animal, int points) { animal.SetWolfDamage(points, Player().Position()); }

    /// Whether the condition came to hold in time.
    bool Within(float seconds, const std::function<bool()>& condition) {
        for (float passed = 0; passed < seconds && !condition(); passed += engine::Time::kStep) Frames();
        return condition();
    }
};
