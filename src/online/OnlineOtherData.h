#pragma once

#include "online/OnlineNetwork.h"

/// The networked object of the whole game, which the host makes: where the second player first arrives, and the
/// messages that concern both games.
class OnlineOtherData : public engine::Singleton<OnlineOtherData, Networked> {
public:
    void WriteValues(engine::net::WireWriter& values) const override;
    bool ReadValues(engine::net::WireReader& values) override;

    engine::Vec3 FirstPosition() const { return firstPosition; }
    /// Host only; the partner's copy follows.
    void SetFirstPosition(engine::Vec3 position);

private:
    engine::Vec3 firstPosition{0};
};
