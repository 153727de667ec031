#pragma once

#include "online/OnlineNetwork.h"

/// The networked object of the world, which the host makes: the join snapshot, world objects, animals and locks.
class OnlineWupingData : public engine::Singleton<OnlineWupingData, Networked> {
public:
    static void AddCalls();

    /// The second player asks for the host's world once his level has started.
    void WantLoadServerWupingDataServerRpc();
};
