/*
 * Turns requests for spoken lines into balloons. The player's own lines all funnel into
 * ShowLookTextWithTime, which drops them while the mouth is lent, and from there into
 * ShowOtherText, which shows them at the anchor. Lines of other people go to the left or right
 * balloon with a target of their own.
 */
#include "ui/hud/LookTextManager.h"

#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "ui/hud/LookOtherTextEnity.h"

namespace {

constexpr float kUsualSeconds = 2;

// Picks the narrowest bracket that holds the rank: 7 gives ServiveRanking10, 5000 gives
// ServiveRanking10000, as does anything above.
LangKey RankingWords(int rank) {
    if (rank <= 1) return LangKey::ServiveRanking1;
    if (rank <= 10) return LangKey::ServiveRanking10;
    if (rank <= 100) return LangKey::ServiveRanking100;
    return rank <= 1000 ? LangKey::ServiveRanking1000 : LangKey::ServiveRanking10000;
}

}  // namespace

namespace hud {

void LookTextManager::Bind(engine::Fields& field) {
    field("textEnity", textEnity);
    field("leftTextEnity", leftTextEnity);
    field("rightTextEnity", rightTextEnity);
}

void LookTextManager::ShowLookText(std::string_view msg) {
    ShowLookTextWithTime(msg, kUsualSeconds);
}

void LookTextManager::ShowLookText(LangKey key) {
    ShowLookTextWithTime(key, kUsualSeconds);
}

void LookTextManager::ShowLookTextWithTime(std::string_view msg, float time) {
    if (!IsLent()) ShowOtherText(msg, time);
}

void LookTextManager::ShowLookTextWithTime(LangKey key, float time) {
    ShowLookTextWithTime(LangUtil::GetValue(key), time);
}

void LookTextManager::ShowOtherText(std::string_view msg, float time) {
    // Does not ask IsLent, so a borrower speaks through here. Anchor() also takes the mouth back
    // if the borrower is gone.
    textEnity->ShowText(msg, time, Anchor());
}

void LookTextManager::SayRankingWords(int rank) {
    ShowLookTextWithTime(RankingWords(rank), 3.5f);
}

void LookTextManager::LookOtherPeopleText(bool right, std::string_view text, float time,
                                          engine::Ref<engine::Object> target) {
    (right ? rightTextEnity : leftTextEnity)->ShowText(text, time, target);
}

bool LookTextManager::IsShowing() const {
    return textEnity->showTime > 0;
}

void LookTextManager::MoveAnchor(engine::Ref<engine::Object> anchor) {
    mouseTran = anchor;
    // Without this a balloon already on screen would stay with the former speaker.
    textEnity->Follow(anchor);
}

}  // namespace hud
