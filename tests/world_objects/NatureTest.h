#pragma once

#include <string>

#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/ToolDefault.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/vitals/HealthManager.h"
#include "support/LevelTest.h"

/// A level in which a test shows its own objects.
class NatureTest : public LevelTest {
protected:
    /// Shows a template as the streamer would, a step north of the player.
    template <class T>
    engine::Ref<T> Show(std::string_view prefab, int status = PlaceParam::kPresent) {
        const auto object = engine::Instantiate<T>("Prefab/" + std::string(prefab));
        object->BeShow(Player().Position() + engine::Vec3(0, 0, 0.7f), 1, "shown_" + std::to_string(++shown), status,
                       false);
        Frames(3);
        return object;
    }

    static PeoplePlayer& Player() { return *PeoplePlayer::instance; }
    static HandWupingManager& Bag() { return *HandWupingManager::instance; }
    static int Held(Wuping kind) { return Bag().GetHandThingNum(kind); }
    static float& Stamina() { return HealthManager::instance->myTiliNum; }
    static ToolDefaultManager& Tools() { return *ToolDefaultManager::instance; }

private:
    int shown = 0;
};
