/*
 * Launches weapons from the player's hand at animals placed beside him, and checks for each
 * pairing whether the animal dies, so a weapon that kills too much fails just as one that kills
 * too little.
 */
#include "animals/BaseAI.h"
#include "player/PeopleActionTail.h"
#include "player/PeoplePlayer.h"
#include "support/LevelTest.h"

namespace {

using HuntingTest = LevelTest;

TEST_F(HuntingTest, EachWeaponTakesOnlyItsOwnPrey) {
    using enum PeopleActionTail::Kind;
    struct Case {
        PeopleActionTail::Kind weapon;
        std::string_view home;
        bool dies;
    };
    EnterLevel();
    PeoplePlayer& player = *PeoplePlayer::instance;
    for (const auto& [weapon, home, dies] : {
             Case{Stone, "FrogHome", true},
             Case{Stone, "TuziHome", false},
             Case{Zuzi, "TuziHome", true},
             Case{Zuzi, "SijiaosheHome", false},
             Case{Arrow, "TuziHome", true},
             Case{Arrow, "SijiaosheHome", false},
             Case{Baozhu, "SijiaosheHome", true},
         }) {
        const engine::Vec3 spot = player.Position() + engine::Vec3(1.5f, 0, 0);
        const auto den = engine::InstantiateAt("Prefab/Animals/" + std::string(home), spot);
        const auto animal = den->GetInChildren<BaseAI>();
        animal->Owner().SetActive(true);
        // The aim is taken from the launch point rather than from his feet, and raised by 0.15.
        const engine::Vec3 aim = spot - player.ActionTail()->startPoint->Position();
        player.ActionTail()->Launch(weapon, aim.x, aim.y + 0.15f);
        for (int frame = 0; frame < 50 && !animal->IsDead(); ++frame) {
            // Putting the animal back each frame keeps it from wandering out of the line of
            // flight; a survivor is held there for all 50 frames.
            animal->Owner().SetPosition(spot);
            Frames();
        }
        EXPECT_EQ(animal->IsDead(), dies) << home << " and weapon " << static_cast<int>(weapon);
        Seconds(1);
        animal->Owner().Destroy();
        den->Destroy();
    }
}

}  // namespace
