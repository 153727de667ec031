#pragma once

#include "world_objects/BaseWupi.h"

class HideTaskFengcaoEnity;
class HideTaskFengmiStoneEnity;

/// The wild hive of TasteOfHoney with its flat stone and its swarm. Three water-gourd flowers on the stone draw the
/// bees out and back, and then the hive (fengcao) holds honey (fengmi). Only the line's stage is saved: flowers on the
/// stone and honey not taken are lost with the level.
class HideTaskFengmiWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;

    /// Sends the swarm (mifeng) to the stone and home again, which fills the hive.
    void SetMifengGo();

    engine::Ref<engine::Object> mifengs;  ///< The swarm.
    engine::Ref<HideTaskFengcaoEnity> fengcao;
    engine::Ref<HideTaskFengmiStoneEnity> fengmiStone;
    bool mifengGo = false;        ///< The swarm is on its way.
    bool mifengToTarget = false;  ///< To the stone, not home.
    /// Where the swarm hovers over the stone, in the hive's space.
    engine::Vec3 mifengLocalTarget{1.15f, -1.37f, -3.07f};
};
