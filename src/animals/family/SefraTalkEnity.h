#pragma once

#include <set>
#include <utility>

#include "core/GameEnums.h"
#include "engine/scene/Object.h"

/// The wife's remarks. She makes one now and then, and none twice in a visit of the level.
class SefraTalkEnity : public engine::Component {
public:
    void SefraTalk(BrannocTalkType occasion);

private:
    int count = 0;                                       ///< Paces her over all occasions.
    std::set<std::pair<BrannocTalkType, int>> hasTalks;  ///< By line number, whatever the language.
};
