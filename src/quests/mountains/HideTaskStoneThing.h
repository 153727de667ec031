#pragma once

#include <vector>

#include "core/Wuping.h"
#include "player/QuestButtons.h"

namespace engine {
class SpriteRenderer;
}

/// A pattern stone inside a stone circle of GaoshanStones. It shows from the stage at which it is due (`minEnd`), and
/// the player lays `needNum` of `needThing` on it to raise the line to the next stage. Lives in its circle's object
/// and keeps nothing that a save must hold: its look follows from the stage.
class HideTaskStoneThing : public PatternStoneButtons {
public:
    enum Circle { Pentagon, Triangle };

    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Shown from `minEnd` until its circle opens, with the offering once it has been laid.
    void CheckIfShow(int nowEnd);
    /// The lay-down button: takes the offering from the bag, or remarks on the pattern without it.
    void CheckPutThing() override;

    int minEnd = 0;
    int type = Pentagon;
    Wuping needThing{};
    int needNum = 1;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> rends;
    engine::Ref<engine::Object> showBackThing, showThing, buttons;
};
