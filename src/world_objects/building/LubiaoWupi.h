#pragma once

#include "world_objects/placing/PlacedWupi.h"

/// A signpost (lubiao), which marks its place on the map. With a `vane` it also shows the day's wind.
class LubiaoWupi : public PlacedWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// Recycles (huishou) it.
    void HuishouLubiao();
    void SyncDoingFenjie() override;

protected:
    std::string_view TagPrefix() const override { return "Lubiao_"; }
    void OnStanding() override;

private:
    engine::Ref<engine::Object> vane;
    std::optional<int> checkPutDay;
};
