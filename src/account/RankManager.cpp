/*
 * Posts a level's result and shows the rank that comes back as a short notice. Control runs from
 * UploadRankingData through Upload, ShowRankingInfo and LayOut to OnFrame, which fades the notice
 * in and out and ends in ResetShow. isUploading is held over that whole path, so a new upload
 * waits until the last notice is gone.
 */
#include "account/RankManager.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "account/AccountUtil.h"
#include "account/GameServer.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "persistence/PrefsUtil.h"

namespace {

constexpr int kLeastRankedDay = 5;
constexpr float kShowSeconds = 9, kFadeSeconds = 0.45f, kFadeRate = 2;
// x is added to the width of the text, while y is the full height of the plate.
constexpr engine::Vec2 kRankPlate{31, 32.07f}, kTipPlate{18, 25.9f};

}  // namespace

void RankManager::Bind(engine::Fields& field) {
    field("sceneIcon", sceneIcon);
    field("rankingBox", rankingBox);
    field("rankingText", rankingText);
    field("TipBox", TipBox);
    field("TipText", TipText);
    field("uploadAudio", uploadAudio);
    field.State("lastRankDay", lastRankDay);
    field.State("lastRankTop", lastRankTop);
    field.State("isUploading", isUploading);
}

void RankManager::OnStart() {
    sceneIcon->sprite = engine::Sprite::Load(fmt::format("Cards/level{}", GameData::gameLevel));
}

void RankManager::UploadRankingData(int day) {
    // lastRankDay moves on only when a notice is shown, so a day that failed or brought no better
    // rank may be sent again.
    if (isUploading || day < kLeastRankedDay || lastRankDay >= day) return;
    isUploading = true;
    Start(Upload(day));
}

engine::Sequence RankManager::Upload(int day) {
    co_await engine::RealSeconds(1);
    const auto account = AccountUtil::GetAccountInfo();
    // Copied before the wait for the reply, so that the entry erased below is that of the level
    // posted.
    const int level = GameData::gameLevel;
    const engine::HttpForm fields = AccountUtil::RankingForm(level, day);
    engine::HttpForm form = fields;
    if (account) {
        form = AccountUtil::SignedForm(*account, fields);
    } else {
        form.insert(form.begin(), {"uid", "0"});
    }
    // Nothing waits for it, so it has the long time-out of any transfer rather than the boards' 8 s.
    const auto request = GameServer::Post("velunderRank/saveRanking", form, engine::Http::kDefaultTimeout);
    co_await engine::Until([&] { return request.Done(); });
    // Reading a "SignNotMatch" also forgets the account.
    const auto result = GameServer::Read<std::int64_t>(request);
    // Each early way out must clear isUploading, or no later upload would start.
    if (!result.data) {
        isUploading = false;
        co_return;
    }
    GameData::rankingInfo.erase(level);
    const std::int64_t rank = *result.data;
    std::int64_t gained = 0;
    // A lower rank is better, and 0 means that none has been shown yet. After 120, a reply of 95
    // gives a gain of 25, while 120 or 130 ends here without a notice.
    if (lastRankTop != 0) {
        if (rank >= lastRankTop) {
            isUploading = false;
            co_return;
        }
        gained = lastRankTop - rank;
    }
    lastRankDay = day;
    lastRankTop = rank;
    ShowRankingInfo(rank, gained, account ? account->id : 0);
}

void RankManager::ShowRankingInfo(std::int64_t ranking, std::int64_t jinbuNum, int uid) {
    // Active but transparent: the graphics stay unseen until LayOut has sized the plates and
    // OnFrame raises their alpha.
    for (const engine::Ref<engine::Graphic> graphic :
         {engine::Ref<engine::Graphic>(sceneIcon), {rankingBox}, {rankingText}}) {
        graphic->color.a = 0;
        graphic->Owner().SetActive(true);
    }
    rankingText->text = LangUtil::Format(
        Phrase{"全球排名【<b>{}</b>】位", "全球排名【<b>{}</b>】位", "Global Ranking【<b>{}</b>】"}, ranking);
    // The tip asks a player without an account to log in, or tells of a gain. A first rank with an
    // account has neither, and so no tip.
    isShowTip = uid <= 0 || jinbuNum != 0;
    if (isShowTip) {
        TipBox->color.a = TipText->color.a = 0;
        TipBox->Owner().SetActive(true);
        TipText->Owner().SetActive(true);
        TipText->text =
            uid <= 0 ? LangUtil::GetValue(LangKey::PleaseLoginAccount)
                     : LangUtil::Format(Phrase{"进步了 <b>{}</b> 位", "進步了 <b>{}</b> 位", "Up <b>{}</b>"}, jinbuNum);
    }
    Start(LayOut());
}

engine::Sequence RankManager::LayOut() {
    co_await engine::RealSeconds(2);
    const auto widen = [](const engine::Ref<engine::Image>& plate, const engine::Ref<engine::Text>& text,
                          engine::Vec2 padding) {
        plate->Owner().Get<engine::Widget>()->SetSize({text->PreferredSize().x + padding.x, padding.y});
    };
    // Measures the texts set by ShowRankingInfo, so it has to come after them. A ranking text 200
    // wide gets a plate of 231 by 32.07.
    widen(rankingBox, rankingText, kRankPlate);
    if (isShowTip) widen(TipBox, TipText, kTipPlate);
    startShow = true;
    showTime = kShowSeconds;
    SoundUtil::Play(uploadAudio);
}

void RankManager::OnFrame() {
    if (!startShow) return;
    const float delta = engine::Time::RealDelta();
    showTime -= delta;
    // showTime counts down from 9. Above 8.55 the alpha rises by 2 a second, to about 0.9, and
    // below 0.45 it falls again to 0.
    if (showTime > kShowSeconds - kFadeSeconds) SetAlpha(kFadeRate * delta);
    if (showTime < kFadeSeconds) SetAlpha(-kFadeRate * delta);
    if (showTime <= 0) ResetShow();
}

// The argument is a step added to the current alpha, not the alpha to set.
void RankManager::SetAlpha(float change) {
    std::vector<engine::Ref<engine::Graphic>> graphics{sceneIcon, rankingBox, rankingText};
    if (isShowTip) graphics.insert(graphics.end(), {TipBox, TipText});
    for (const auto& graphic : graphics) graphic->color.a = std::clamp(graphic->color.a + change, 0.f, 1.f);
}

void RankManager::ResetShow() {
    startShow = false;
    for (const engine::Ref<engine::Graphic> graphic :
         {engine::Ref<engine::Graphic>(sceneIcon), {rankingBox}, {rankingText}, {TipBox}, {TipText}}) {
        graphic->Owner().SetActive(false);
    }
    isUploading = false;
}
