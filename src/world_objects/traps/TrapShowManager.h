#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class PreyTrapWupi;
class TrapShowItem;

/// One trap's report.
struct TrapShowing {
    engine::Sprite icon;
    float distance = 0;              ///< From the player, when it reported.
    engine::Ref<PreyTrapWupi> trap;  ///< Its catch is read when the row opens.
};

/// For owners of the upgrade: gathers the reports of traps for a few seconds and then lists what they hold.
class TrapShowManager : public engine::Singleton<TrapShowManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;

    void AddAnimal(PreyTrapWupi& trap, engine::Sprite icon);

private:
    void ShowAllTraps();

    std::vector<engine::Ref<TrapShowItem>> trapItems;
    std::vector<TrapShowing> traps;
    bool showOpen = false;
};
