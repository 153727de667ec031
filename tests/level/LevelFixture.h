/*
 * Adds helpers to the level test base that act on the managers of the running game, so most of
 * them need a level to have been entered. The asset writers don't, and a map has to be written
 * before the level that is to read it.
 */
#pragma once

#include <fstream>

#include "engine/Basics.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "support/LevelTest.h"

/// Short ways to what the level runtime's tests do again and again.
class LevelFixture : public LevelTest {
protected:
    static constexpr float kFireWood = 53, kLog = 14;
    static constexpr engine::Vec3 kStart{-11.58f, 0, -17.01f}, kFarEast{100, 0, -20};

    static PlaceManager& Place() { return *PlaceManager::instance; }
    static int Carried(Wuping item) { return HandWupingManager::instance->Contents().Count(item); }
    static bool IsPresent(std::string_view tag) { return Wupi(tag) && Wupi(tag)->Owner().IsActive(); }
    static void SetDay(int day) { HealthManager::instance->ReloadDayData(day); }

    /// What gathering firewood comes to.
    static void Gather(std::string_view tag) {
        // Hiding changes just the object that stands there now; the recorded change is what keeps
        // it gone when its place is shown anew.
        Wupi(tag)->Owner().SetActive(false);
        Place().AddChangeObj(tag, PlaceParam::kTaken, kFireWood);
        HandWupingManager::instance->AddHandThing(Wuping::FireWood, 1);
    }

    /// Puts the player there and lets the streamer catch up.
    void GoTo(engine::Vec3 pos) {
        PeoplePlayer::instance->Owner().SetPosition(pos);
        Place().TestResetClearTime();
        // Runs a frame before it first asks, since streaming that hasn't begun yet would look
        // finished.
        do Frames();
        while (Place().IsStreaming());
    }

    void ShowAnew() {
        GoTo(kFarEast);
        GoTo(kStart);
    }

    void WriteAsset(const std::string& file, std::string_view text) {
        std::filesystem::create_directories((assets.Path() / file).parent_path());
        std::ofstream(assets.Path() / file) << text;
    }
    void UseMap(std::string_view lines) { WriteAsset("GameData/GameDataPlace1.txt", lines); }
};
