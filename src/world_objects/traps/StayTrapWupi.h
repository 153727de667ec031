#pragma once

#include "world_objects/traps/PreyTrapWupi.h"

/// A trap that is built where it stays, until it is older than `lifeMax` days.
class StayTrapWupi : public PreyTrapWupi {
public:
    void Bind(engine::Fields& field) override;
    void SureToPut() override;

protected:
    std::string_view TagPrefix() const override { return "StayTrap_"; }
    bool WearsOut() const override { return wear.Age() > lifeMax; }
    void RemarkOnCatch() const override;
    void ReportCatch() override;

private:
    int lifeMax = 0;
};
