#pragma once

#include "core/Wuping.h"
#include "world_objects/placing/PlacedWupi.h"

/// A container set out to catch rain or snow. It dries out again, and goes back into the bag as what it is by then.
class BaseBoxWupi : public PlacedWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    float GetBuildDistance() override { return 1; }
    void SureToPut() override;
    void GetBoxUp();
    void SyncDoingCaiji() override;
    /// The amount.
    void ChangeYingdiThings(std::string_view command) override;

protected:
    std::string_view TagPrefix() const override { return "Box_"; }
    void Save(PlaceSave& record) const override;
    void Restore(const PlaceSave& record) override;

private:
    static constexpr float kStepSeconds = 10;

    Wuping CurrentKind() const;
    bool IsSnowy() const;
    void SetAmount(float amount);
    void SetFull(bool value);

    Wuping boxType{};  ///< Its kind when empty.
    engine::Ref<engine::Object> boxAfter, boxSnow;
    float currentNum = 0;
    bool full = false;
    float countTime = kStepSeconds;
};
