/*
 * Thins out the occasions reported by the game until a few become remarks, then shows a remark
 * balloon by balloon. BrannocOrSefraTalk may hand the occasion to SefraManager; otherwise
 * BrannocTalk filters it and starts Speak, whose brannocTalking flag turns new occasions away
 * until the last balloon is over.
 */
#include "player/voice/BrannocTalkManager.h"

#include "animals/family/SefraManager.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "hud/LookTextManager.h"
#include "level/LevelRules.h"
#include "player/PeoplePlayer.h"
#include "player/voice/BrannocLines.h"

namespace {

constexpr int kOccasionsPerRemark = 3;
constexpr float kPauseSeconds = 0.5f, kBubbleSeconds = 2.5f;

bool HasChanceInTen(int chances) {
    // Range leaves out its upper bound, as the draw of a line's index also relies on: for chances
    // 2, only 8 and 9 of 0 to 9 pass.
    return engine::Random::Range(0, 10) >= 10 - chances;
}

}  // namespace

void BrannocTalkManager::BrannocTalk(BrannocTalkType talkType) {
    if (Level::Rules().lesson || OnlineConstants::IsSecondPlayer() || brannocTalking) return;
    if (PeoplePlayer::instance->ifSleeping() || LookTextManager::instance->IsShowing() || !HasChanceInTen(2)) return;
    // Only occasions that pass the tests above are counted, and the third of them goes on: 2 in
    // 10, then 1 in 3, is about 1 in 15.
    count = (count + 1) % kOccasionsPerRemark;
    if (count != 0) return;

    const std::vector<std::string> lines = BrannocLines(talkType);
    const int index = engine::Random::Range(0, static_cast<int>(lines.size()));
    // insert refuses an index already used for this talkType, so a repeated draw ends in silence
    // and not in a new draw.
    if (hasTalks[talkType].insert(index).second) Start(Speak(lines[index]));
}

void BrannocTalkManager::BrannocOrSefraTalk(BrannocTalkType talkType) {
    // On a family level the wife may say it instead.
    if (Constants::familyScene.contains(GameData::gameLevel) && HasChanceInTen(4)) {
        return SefraManager::instance->SefraSelfTalk(talkType);
    }
    BrannocTalk(talkType);
}

// The line is taken by value because its parts are views into it and must outlast the waits. Two
// parts keep brannocTalking set for 0.5 + 2 * 3 = 6.5 seconds.
engine::Sequence BrannocTalkManager::Speak(std::string line) {
    brannocTalking = true;
    co_await engine::Seconds(kPauseSeconds);
    for (const std::string_view part : engine::Split(line, "|")) {
        LookTextManager::instance->ShowLookTextWithTime(part, kBubbleSeconds);
        co_await engine::Seconds(kBubbleSeconds + kPauseSeconds);
    }
    brannocTalking = false;
}
