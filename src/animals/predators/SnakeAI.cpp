/*
 * Gives the snake its figures, its two sounds and its own answer to hits. A hit that it survives
 * turns it on the player at once, and the one that reaches damageMax kills it on the spot, credits
 * the catch and clears its home and its mark on the map.
 */
#include "animals/predators/SnakeAI.h"

#include "core/Speed.h"
#include "engine/Basics.h"

namespace {

constexpr ChaserKind kSnake{.bite = Animals::Snake,
                            .item = Wuping::SnakeObj,
                            .walkSpeed = Speed::DaeyuSpeed,
                            .runSpeed = 3 * Speed::DaeyuSpeed,
                            .homeRadius = 20,
                            .minThinkSeconds = 2,
                            .maxThinkSeconds = 4,
                            .wades = true};

}  // namespace

SnakeAI::SnakeAI() : ChaserAI(kSnake) {}

void SnakeAI::Bind(engine::Fields& field) {
    ChaserAI::Bind(field);
    field("snakeIdle", snakeIdle);
    field("snakeAttack", snakeAttack);
}

void SnakeAI::SetGait(Gait gait) {
    ChaserAI::SetGait(gait);
    // Every gait except Run plays the idle sound.
    Play(gait == Gait::Run ? snakeAttack : snakeIdle);
}

// The hit point is ignored, since the snake is not pushed back.
void SnakeAI::TakeHit(int num, engine::Vec3) {
    damage += num;
    if (damage < damageMax) {
        BeDanger();
        Charge();
        betTime = engine::Random::Range(3.f, 4.f);
        return;
    }
    DieInTheOpen();
    AddCatchRanking(kind.item);
    RecordHomeAsEmpty();
    RemoveAnimalMap();
}

void SnakeAI::SyncDoingCaiji() {
    isDie = false;
    PutInBag(kind.item);
}
