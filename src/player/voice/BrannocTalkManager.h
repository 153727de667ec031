#pragma once

#include <map>
#include <set>
#include <string>

#include "core/GameEnums.h"
#include "engine/scene/Component.h"

/// The survivor's remarks to himself. They are rare, and none is made twice in one visit to a level.
class BrannocTalkManager : public engine::Singleton<BrannocTalkManager> {
public:
    /// An occasion for a remark; most pass in silence.
    void BrannocTalk(BrannocTalkType talkType);
    /// The same, but in a family level the wife takes 4 in 10 of them.
    void BrannocOrSefraTalk(BrannocTalkType talkType);

    bool brannocTalking = false;

private:
    engine::Sequence Speak(std::string line);

    int count = 0;
    std::map<BrannocTalkType, std::set<int>> hasTalks;
};
