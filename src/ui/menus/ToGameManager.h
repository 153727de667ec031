#pragma once

#include "engine/scene/Component.h"

/// The ways out of level select. The back key closes an open screen first, and then leads to the title.
class ToGameManager : public engine::Singleton<ToGameManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    void ToHome();
    void ToTrainGame();
    /// Does nothing for a number that is no level.
    void ToPlaceGame(int level);

private:
    void Enter(int level);
};
