#pragma once

#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/ToolManager.h"
#include "player/vitals/HealthManager.h"
#include "support/LevelTest.h"

/// The survivor in the clearing, with stats that change only through what he does.
class SurvivorTest : public LevelTest {
protected:
    void SetUp() override {
        EnterLevel();
        Vitals().ReloadSaveData(500, 300, 700, 80);
        Vitals().SetEnabled(false);
    }

    static PeoplePlayer& Player() { return *PeoplePlayer::instance; }
    static HealthManager& Vitals() { return *HealthManager::instance; }
    static HandWupingManager& Bag() { return *HandWupingManager::instance; }
    static ToolManager& Tools() { return *ToolManager::instance; }
    static int Held(Wuping item) { return Bag().GetHandThingNum(item); }
    static bool Shows(std::string_view part, const PeoplePlayer& body = Player()) {
        return body.Owner().Find(part)->IsActive();
    }

    /// Puts an item into the bag and opens the bag, as its actions need.
    static void OpenBagWith(Wuping item) {
        Bag().AddHandThing(item, 1);
        Player().Mind().LookIntoBag(true);
    }

    /// Plays up to the frame in which the pending action ends, which gets these random draws.
    void FinishAction(float seconds, std::initializer_list<double> draws = {}) {
        Seconds(seconds - 0.1f);
        ASSERT_TRUE(Player().Pending().IsAny());
        engine::Random::Script(draws);
        // Only the player steps, so that nobody else takes a draw.
        for (int step = 0; step < 20 && Player().Pending().IsAny(); ++step) Player().OnStep();
        ASSERT_FALSE(Player().Pending().IsAny());
    }
};
