/*
 * Runs the ranking screen: a list of levels and, for the chosen one, the player's own row above
 * the server's list. A tap on a level goes through Select to LoadMyRanking, which shows a waiting
 * state and then takes the data from GameData::rankingInfo or asks the server. Both ways end in
 * ShowTheRanking, which fills the rows. Since a reply can arrive after the choice has moved on,
 * selectThis is compared with the requested level before anything is shown. List rows are hidden
 * and reused, never destroyed, so filling one has to set everything that may differ.
 */
#include "ui/ranking/IndexRanking.h"

#include <algorithm>

#include "account/AccountUtil.h"
#include "account/GameServer.h"
#include "account/RankingUtil.h"
#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/tables/LevelTables.h"
#include "engine/Basics.h"
#include "engine/Strings.h"
#include "persistence/PrefsUtil.h"
#include "ui/account/AccountLoginManager.h"
#include "ui/menus/SceneItem.h"
#include "ui/menus/SelectManager.h"
#include "ui/ranking/IndexRankingDetail.h"
#include "ui/ranking/RankingFigures.h"

namespace {

constexpr engine::Color kNeverPlayed{1, 1, 1, 0.25f}, kSelected{0.3f, 0.3f, 0.3f, 1};
constexpr engine::Color kUnearned{0, 0, 0, 0.35f};
/// The name, the "Days" caption and the day on the chosen row's dark plate.
constexpr engine::Color kOnSelected[] = {engine::Color::FromBytes(0xfb, 0xee, 0xd2),
                                         engine::Color::FromBytes(0xe8, 0xc9, 0xa0),
                                         engine::Color::FromBytes(0x9f, 0xd4, 0xee)};
// Compared with the day stored on this device: with 4 nothing is requested, with 5 the ranking is
// loaded.
constexpr int kLeastRankedDay = 5;
constexpr float kRankPadding = 24, kNumberPadding = 13;
/// Other people's nicknames are bounded on screen.
constexpr std::size_t kMostNameShown = 24;

bool NeverPlayed(int level) {
    return PrefsUtil::GetLevelStatus(level) <= 0;
}

}  // namespace

void IndexRankingTitle::Bind(engine::Fields& field) {
    field("dayText", dayText);
    field("sceneTitle", sceneTitle);
    field("sceneImage", sceneImage);
    field("otherImages", otherImages);
    field("plateTexts", plateTexts);
    field.OnClick("Row", [this] { SelectThis(); });
}

// Meant for a fresh row: dimming is applied here but not undone, so a level played later needs a
// new row to look played.
void IndexRankingTitle::SetRankingTitle(int level, engine::Ref<IndexRanking> screen) {
    myLevel = level;
    indexRanking = screen;
    dayText->text = std::to_string(PrefsUtil::GetGameLevelDay(level));
    sceneImage->sprite = SceneItem::Painting(level);
    if (NeverPlayed(level)) {
        // Hides the whole plate around the day, not just its number.
        dayText->Owner().Parent()->SetActive(false);
        for (const auto& image : otherImages) image->color = kNeverPlayed;
        sceneImage->color = sceneTitle->color = kNeverPlayed;
    }
    ResetLang();
}

void IndexRankingTitle::ResetLang() {
    // A level missing from the table keeps the text it had.
    if (const SceneInfo* scene = Constants::sceneInfoMap.Find(myLevel)) sceneTitle->text = LangUtil::Pick(scene->name);
}

void IndexRankingTitle::SelectThis() {
    // Choosing the same row twice would save the light colours as if they were the original ones,
    // and NotSelect could then no longer restore the dark ones. It would also start the loading
    // again.
    if (NeverPlayed(myLevel) || indexRanking->Selected() == this) return;
    indexRanking->Select(Get<IndexRankingTitle>());
    for (const auto& image : otherImages) image->color = kSelected;
    plateTextColors.clear();
    for (std::size_t i = 0; i < plateTexts.size(); ++i) {
        plateTextColors.push_back(plateTexts[i]->color);
        // Texts past the third reuse the last colour, so a prefab with more texts than colours
        // stays within the array.
        plateTexts[i]->color = kOnSelected[std::min(i, std::size(kOnSelected) - 1)];
    }
}

// Puts back the colours that SelectThis saved. On a row that was not chosen the saved list is
// empty, so its texts stay as they are, but its images still turn white.
void IndexRankingTitle::NotSelect() {
    for (const auto& image : otherImages) image->color = engine::kWhite;
    for (std::size_t i = 0; i < plateTextColors.size() && i < plateTexts.size(); ++i)
        plateTexts[i]->color = plateTextColors[i];
    plateTextColors.clear();
}

void IndexRankingContent::Bind(engine::Fields& field) {
    field("rankingText", rankingText);
    field("nameText", nameText);
    field("dayText", dayText);
    field("scoreText", scoreText);
    field("rankingBox", rankingBox);
    field("dayBox", dayBox);
    field("scoreBox", scoreBox);
    field("attackAnimalIcon", attackAnimalIcon);
    field("myBackColor", myBackColor);
    field("otherBackColor", otherBackColor);
    field("backImageBox", backImageBox);
    field("jiangbeiIcon", jiangbeiIcon);
    field("cookIcon", cookIcon);
    field("plantIcon", plantIcon);
    field("catchIcon", catchIcon);
    field("huntIcon", huntIcon);
    field.OnClick("Row", [this] { OpenDetail(); });
    field.State("canClick", canClick);
    field.State("uid", uid);
}

void IndexRankingContent::WaitLoad(int level) {
    // The name is written on the first call only; later levels keep it, as the player stays the
    // same.
    if (!std::exchange(hasWaitLoad, true) && GameData::accountInfo) {
        nameText->text = engine::Shorten(RankingUtil::HexStr2Str(GameData::accountInfo->nickName), kMostNameShown);
    }
    rankingText->text = scoreText->text = "..";
    // Until LoadTheData runs, selfRanking may still hold the previous level's figures, so a tap
    // must not open them.
    canClick = false;
    // Day and difficulty come from local storage, so they can be shown before the reply.
    dayText->text = std::to_string(PrefsUtil::GetGameLevelDay(level));
    attackAnimalIcon->sprite = BuildUtil::GetAnimalAttackSprite(PrefsUtil::GetAnimalAttackLevel(level));
    Owner().SetActive(true);
    Start(SizePlates());
    for (const auto& icon : {cookIcon, plantIcon, catchIcon, huntIcon}) icon->color = kUnearned;
}

// Fills either the player's own row or one of the list. The record is copied, so that OpenDetail
// can pass it on later without reading the cache again.
void IndexRankingContent::LoadTheData(const RankingInfo& info, bool isYou, engine::Ref<IndexRanking> screen) {
    selfRanking = info;
    myIsYou = isYou;
    indexRaning = screen;
    uid = info.uid;
    // Decoded before it is shortened, so the limit counts the readable name and not its hex
    // digits.
    nameText->text = engine::Shorten(RankingUtil::HexStr2Str(info.nickName), kMostNameShown);
    dayText->text = std::to_string(info.dayNum);
    rankingText->text = RankingFigures::ListRank(info.ranking);
    scoreText->text = RankingFigures::ListScore(info.totalScore);
    canClick = true;
    backImageBox->color = isYou ? myBackColor : otherBackColor;
    const auto trophy = RankingFigures::ListTrophy(info.ranking);
    // Set both ways because rows are reused: one that showed a trophy for the last level may now
    // hold a place without one.
    jiangbeiIcon->Owner().SetActive(trophy.has_value());
    if (trophy) jiangbeiIcon->color = *trophy;
    attackAnimalIcon->sprite = BuildUtil::GetAnimalAttackSprite(info.attackLevel);
    Start(SizePlates());
    InitXunzhang(info);
}

// Started after each change of the texts. It waits a frame before measuring them, then fits each
// plate to its text.
engine::Sequence IndexRankingContent::SizePlates() {
    co_await engine::NextFrame();
    WidenTo(rankingBox, rankingText, kRankPadding);
    WidenTo(scoreBox, scoreText, kNumberPadding);
    WidenTo(dayBox, dayText, kNumberPadding);
}

// Each medal is worked out from a count and its own table of steps. With no step reached the icon
// is dark but still drawn, and with no medal at all the sprite is cleared.
void IndexRankingContent::InitXunzhang(const RankingInfo& info) {
    const auto show = [](const engine::Ref<engine::Image>& icon, int count, const Table<int, Medal>& table) {
        const RankingFigures::MedalStep step = RankingFigures::StepOf(count, table);
        icon->sprite = step.medal ? AccountUtil::GetXunzhangIcon(step.medal->icon) : engine::Sprite();
        icon->color = step.reached >= 1 ? engine::kWhite : kUnearned;
    };
    show(cookIcon, info.cookNum, AccountUtil::cookIconMap);
    show(plantIcon, info.plantNum, AccountUtil::plantIconMap);
    show(catchIcon, info.catchNum, AccountUtil::catchIconMap);
    show(huntIcon, info.huntNum, AccountUtil::huntIconMap);
}

void IndexRankingContent::OpenDetail() {
    // The screen is unknown until the first LoadTheData, so a row that has only waited ignores
    // taps.
    if (!canClick || !indexRaning) return;
    indexRaning->OpenRankingDetail(selfRanking, myIsYou);
}

void IndexRanking::Bind(engine::Fields& field) {
    BaseIndex::Bind(field);
    field("grid", grid);
    field("scroRect", scroRect);
    field("imageSceneIcon", imageSceneIcon);
    field("sceneTitle", sceneTitle);
    field("myRankingContent", myRankingContent);
    field("waitText", waitText);
    field("contentGrid", contentGrid);
    field("scroContentRect", scroContentRect);
    field("rankingDetail", rankingDetail);
    field.State("rows", otherRankingList.size());
}

void IndexRanking::Build() {
    for (const auto& [level, scene] : Constants::sceneInfoMap) {
        auto row = engine::Instantiate<IndexRankingTitle>("Prefab/Home/SceneRankTitle", grid);
        row->SetRankingTitle(level, Get<IndexRanking>());
        rankingTitles.push_back(row);
    }
    // Nothing is chosen yet, so this shows the prompt to pick a level.
    ShowTheSceneTitle();
    Start(ScrollToTop(scroRect));
}

void IndexRanking::OpenIndex() {
    BaseIndex::OpenIndex();
}

void IndexRanking::CloseIndex() {
    BaseIndex::CloseIndex();
}

void IndexRanking::ResetLangContext() {
    for (const auto& row : rankingTitles) row->ResetLang();
    ShowTheSceneTitle();
}

// Called by the row itself, which has checked that it is playable and not chosen already. The old
// row has to get its colours back before selectThis is replaced, as nothing else remembers which
// row it was.
void IndexRanking::Select(engine::Ref<IndexRankingTitle> row) {
    if (selectThis) selectThis->NotSelect();
    LoadMyRanking(row->myLevel);
    selectThis = row;
    ShowTheSceneTitle();
}

void IndexRanking::ShowTheSceneTitle() {
    if (!selectThis) {
        sceneTitle->text = LangUtil::GetValue(LangKey::ChoseRankingScene);
        return;
    }
    const int level = selectThis->myLevel;
    imageSceneIcon->sprite = SceneItem::Painting(level);
    if (const SceneInfo* scene = Constants::sceneInfoMap.Find(level)) sceneTitle->text = LangUtil::Pick(scene->name);
}

// Starts by hiding all list rows and showing the wait text, so nothing of the previous level
// remains on screen. A level with too few days stops there with a message and asks nothing of the
// server.
void IndexRanking::LoadMyRanking(int level) {
    for (const auto& row : otherRankingList) row->Owner().SetActive(false);
    waitText->Owner().SetActive(true);
    if (PrefsUtil::GetGameLevelDay(level) < kLeastRankedDay) {
        waitText->text = LangUtil::GetValue(LangKey::NeedSurvice20Days);
        myRankingContent->Owner().SetActive(false);
        return SelectManager::instance->PlayBtnClickSound();
    }
    waitText->text = LangUtil::GetValue(LangKey::DataLoading);
    myRankingContent->WaitLoad(level);
    if (const auto account = GameData::accountInfo) {
        // A cached level is shown at once, without a request. The entry is not renewed here, so
        // the figures stay those of the first reply.
        if (const auto cached = GameData::rankingInfo.find(level); cached != GameData::rankingInfo.end()) {
            ShowTheRanking(cached->second, *account);
        } else {
            Start(RequestRanking(level, *account));
        }
    }
    SelectManager::instance->PlayBtnClickSound();
}

// The account is taken by value because this coroutine outlives the call that starts it, and the
// caller's copy is gone by the time the reply arrives.
engine::Sequence IndexRanking::RequestRanking(int level, AccountInfo account) {
    const auto request = GameServer::Post(
        "velunderRank/list",
        AccountUtil::SignedForm(account, AccountUtil::RankingForm(level, PrefsUtil::GetGameLevelDay(level))));
    // Capturing by reference works here, as request lives in the coroutine's frame for the whole
    // wait.
    co_await engine::Until([&] { return request.Done(); });
    const auto result = GameServer::Read<MyRankingInfo>(request);
    // A reply that comes after another level was chosen is kept for its own level, and not shown under the other.
    const bool stillChosen = selectThis && selectThis->myLevel == level;
    if (result.data) {
        // Choosing level 1, then 2, then 1 again before the first answer sends two requests for
        // level 1. try_emplace keeps the reply that arrives first; the later one is still shown,
        // but not stored.
        GameData::rankingInfo.try_emplace(level, *result.data);
        if (stillChosen) ShowTheRanking(*result.data, account);
    } else if (result.msg == "SignNotMatch") {
        // Reading it has already forgotten the account.
        SelectManager::instance->CloseIndex();
        // This branch does not look at stillChosen: a rejected signature concerns the account and
        // not one level, so the menu closes whichever row is chosen now.
        if (AccountLoginManager::instance) AccountLoginManager::instance->Init();
        PrefsUtil::CleanOnlineOpenStatus();
        PrefsUtil::CleanTempOnlineOpenStatus();
    } else if (stillChosen) {
        waitText->text = result.error;
    }
}

// Expects the list rows to be hidden already, as LoadMyRanking leaves them. After a list of 50,
// one of 30 shows rows 0 to 29 again, and rows 30 to 49 just stay hidden.
void IndexRanking::ShowTheRanking(const MyRankingInfo& data, const AccountInfo& account) {
    waitText->Owner().SetActive(false);
    myRankingContent->LoadTheData(data.myRanking, true, Get<IndexRanking>());
    for (std::size_t i = 0; i < data.totalRanking.size(); ++i) {
        // Since i grows by one, it can only meet the end of the pool, never pass it; one new row
        // per step is enough.
        if (i == otherRankingList.size()) {
            otherRankingList.push_back(
                engine::Instantiate<IndexRankingContent>("Prefab/Home/RankContentItem", contentGrid));
        }
        const RankingInfo& info = data.totalRanking[i];
        otherRankingList[i]->Owner().SetActive(true);
        // The player can also appear in the server's list, and that row then gets the same back
        // colour as the own row above.
        otherRankingList[i]->LoadTheData(info, info.uid == account.id, Get<IndexRanking>());
    }
    Start(ScrollToTop(scroContentRect));
}

void IndexRanking::OpenRankingDetail(const RankingInfo& info, bool isYou) {
    rankingDetail->ShowDetail(info, isYou);
    SelectManager::instance->PlayJiemianSound();
}

// The view is passed by value, so the reference is still valid when the coroutine goes on in the
// next frame.
engine::Sequence IndexRanking::ScrollToTop(engine::Ref<engine::ScrollView> view) {
    co_await engine::NextFrame();
    view->SetProgress(0);
}
