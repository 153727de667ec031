#pragma once

#include "engine/scene/Component.h"

/// Sends a level's progress to the server's ranking.
class RankManager : public engine::Singleton<RankManager> {
public:
    /// Called after every successful save. Only a signed-in player is ranked, and there is no way to sign in yet.
    void UploadRankingData(int /*day*/) {}
};
