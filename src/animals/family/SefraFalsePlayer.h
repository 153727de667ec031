#pragma once

#include "animals/family/Follower.h"

/// The false wife of the Gouyu quest: she only follows the player, and fades away at her third hurt.
class SefraFalsePlayer : public engine::Singleton<SefraFalsePlayer, Follower> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStep() override;

    void ToBeHurt();

private:
    Manner GetManner() const override { return {.strolls = false, .catchUpBeyond = 20}; }
    engine::Sequence StandUp();
    engine::Sequence SefraDisable();

    int hurtNum = 0;
};
