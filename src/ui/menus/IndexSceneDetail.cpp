/*
 * Fills a level's page from the stored progress and, as a side effect of doing so, raises the
 * level's status. OpenIndexByInt sets lastLevel, which the other methods work on, and
 * SetContentValues draws the goals and passes their results to Promote. GO leads either to the
 * raid choice or straight to ToGameManager. The reset and the position shift each wait behind a
 * board of their own, and a successful reset fills the page again.
 */
#include "ui/menus/IndexSceneDetail.h"

#include "account/RankingUtil.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/tables/LevelTables.h"
#include "engine/Basics.h"
#include "level/LevelRules.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"
#include "quests/HideTaskContants.h"
#include "quests/HideTaskUtil.h"
#include "ui/menus/AnimalAttackChose.h"
#include "ui/menus/ChoseTipManager.h"
#include "ui/menus/SceneItem.h"
#include "ui/menus/SelectManager.h"
#include "ui/menus/ToGameManager.h"

namespace {

constexpr engine::Color kOpenColor{1, 1, 1, 0.784f}, kDoneColor{0, 1, 0, 0.784f};
constexpr engine::Color kUnknownTitle{0.7f, 0.7f, 0.7f, 0.784f}, kUnknownIcon{0.1f, 0.1f, 0.1f, 0.25f};
constexpr float kKaweiDistance = 2.5f, kAskForRaidsSeconds = 3;
constexpr int kFirstKaweiDay = 2;

}  // namespace

void IndexSceneDetail::Goal::Bind(engine::Fields& field) {
    field("icon", icon);
    field("title", title);
    field("gou", gou);
}

// The tick and the colour are set on both outcomes, so a row can be shown again for another level
// or after a reset.
void IndexSceneDetail::Goal::Show(std::string text, bool reached) const {
    title->text = std::move(text);
    title->color = reached ? kDoneColor : kOpenColor;
    gou->SetActive(reached);
}

void IndexSceneDetail::Bind(engine::Fields& field) {
    BaseIndex::Bind(field);
    field("sceneIcon", sceneIcon);
    field("sceneTitle", sceneTitle);
    field("dayTitle", dayTitle);
    field("sceneContent", sceneContent);
    field("mainTask", mainTask);
    field("hideTasks", hideTasks);
    field("jiangli", jiangli);
    field("resetBoard", resetBoard);
    field("kaweiBoard", kaweiBoard);
    field("kaweiBtn", kaweiBtn);
    field("onlineNoObj", onlineNoObj);
    field("attackChose", attackChose);
    field.OnClick("GoBtn", [this] { GoToGamePlay(); });
    field.OnClick("ResetBtn", [this] { ShowBoard(resetBoard); });
    field.OnClick("SureResetBtn", [this] { SureResetLevel(); });
    field.OnClick("CancelResetBtn", [this] { CancelResetBoard(); });
    field.OnClick("KaweiBtn", [this] { ShowBoard(kaweiBoard); });
    field.OnClick("ToLeftBtn", [this] { CommonKawei(-kKaweiDistance); });
    field.OnClick("ToRightBtn", [this] { CommonKawei(kKaweiDistance); });
    field.OnClick("CancelKaweiBtn", [this] { CancelResetBoard(); });
}

void IndexSceneDetail::OpenIndexByInt(int param) {
    lastLevel = param;
    // Comes before OpenIndex, so that an exception from reading the quests leaves the page hidden.
    SetContentValues();
    const bool soloOnly = Level::RulesOf(lastLevel).soloOnly;
    // The note that the level has no online play is of use only where online play is possible at
    // all.
    onlineNoObj->SetActive(OnlineConstants::CanOnline && soloOnly);
    resetBoard->SetActive(false);
    kaweiBoard->SetActive(false);
    OpenIndex();
    attackChose->Init(lastLevel);
}

void IndexSceneDetail::SetContentValues() {
    const SceneInfo& info = Constants::sceneInfoMap.at(lastLevel);
    const int day = PrefsUtil::GetGameLevelDay(lastLevel);
    sceneIcon->sprite = SceneItem::Painting(lastLevel);
    sceneTitle->text = LangUtil::Pick(info.name);
    sceneContent->text = LangUtil::Pick(info.story);
    // The stored day counts only once the level is past kLevelOpen; until then the page shows 0.
    dayTitle->text = std::to_string(PrefsUtil::GetLevelStatus(lastLevel) > PrefsUtil::kLevelOpen ? day : 0);
    // The shift is offered from day 2 on, and not again once today's has been used.
    kaweiBtn->SetActive(day >= kFirstKaweiDay && !PrefsUtil::CheckLastKaweiDay());

    const bool mainTaskDone = ShowMainTask(day);
    // ShowHideTasks must stand on the left of &&. On the right it would be skipped while the main
    // task is open, and its rows would keep their old contents.
    const bool perfect = ShowHideTasks() && mainTaskDone;
    jiangli.Show(LangUtil::Pick(Constants::scenePerfectJiangliMap.ValueOr(lastLevel, {})), perfect);
    Promote(mainTaskDone, perfect);
}

bool IndexSceneDetail::ShowMainTask(int day) const {
    // A level without an entry gets a goal of 0, which day 0 already reaches.
    const int goal = Constants::sceneMainTaskDayMap.ValueOr(lastLevel, 0);
    mainTask.Show(LangUtil::Format(LangKey::MainTaskSurviceDay, goal), day >= goal);
    return day >= goal;
}

bool IndexSceneDetail::ShowHideTasks() const {
    const auto& lines = Constants::sceneHideTaskMap.at(lastLevel);
    const auto stages = SqliteUtil::ListMyHideTasks(lines);
    bool allFinished = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        // There are two rows, so a level's list may hold at most two tasks.
        const Goal& row = hideTasks[i];
        const int stage = stages.at(lines[i]);
        // The family's two lines take their first step before the player has found anything.
        const bool found = stage > Level::RulesOf(lastLevel).unfoundStage;
        // A task that is not found never counts as finished, so one hidden row is enough to
        // withhold the perfect reward.
        const bool finished = found && HideTaskContants::IsFinished(lines[i], stage);
        row.Show(found ? HideTaskUtil::GetTaskNameMenuTitle(lines[i]) : LangUtil::GetValue(LangKey::UnFindAnyHideTask),
                 finished);
        // Show has just set the open or done colour, so the grey has to be applied after it.
        if (!found) row.title->color = kUnknownTitle;
        row.icon->sprite = HideTaskUtil::GetTaskIconSprite(lines[i]);
        row.icon->color = found ? engine::kWhite : kUnknownIcon;
        allFinished &= finished;
    }
    return allFinished;
}

void IndexSceneDetail::Promote(bool mainTaskDone, bool perfect) const {
    using namespace PrefsUtil;
    constexpr double kPassedPercent = 50, kPerfectPercent = 100;
    // The status is read anew for each step, so a started level with all its goals reached goes to
    // passed and then to perfect in one call. A level already at kLevelPerfect matches neither
    // test and is left alone.
    if (mainTaskDone && GetLevelStatus(lastLevel) == kLevelStarted) SetLevelStatus(lastLevel, kLevelPassed);
    if (perfect && GetLevelStatus(lastLevel) == kLevelPassed) SetLevelStatus(lastLevel, kLevelPerfect);

    const int status = GetLevelStatus(lastLevel);
    // Written only while it is still 0 or less, so a higher value set elsewhere survives the next
    // showing of the page.
    if (status == kLevelPerfect && GetPefectStatus(lastLevel) <= 0) SetPefectStatus(lastLevel, 1);
    if (status < kLevelPassed) return;
    // Sent at each filling of the page for a passed level, not just when the status changes: 50
    // for passed, 100 for perfect.
    RankingUtil::SubmitPerfectData(lastLevel, status == kLevelPerfect ? kPerfectPercent : kPassedPercent);
}

void IndexSceneDetail::GoToGamePlay() const {
    // A level is not entered before its raids are chosen, and that choice is the next step on the way in.
    if (!attackChose->IsChosen()) {
        ChoseTipManager::instance->ShowTextOverBoards(LangKey::PleaseChoseDiff, kAskForRaidsSeconds);
        // With true, the confirmed choice carries on into the level, so the player need not press
        // GO again.
        return attackChose->ShowClickOut(true);
    }
    ToGameManager::instance->ToPlaceGame(lastLevel);
}

void IndexSceneDetail::ShowBoard(engine::Ref<engine::Object> board) const {
    board->SetActive(true);
    SelectManager::instance->PlayJiemianSound();
}

// Serves the cancel buttons of both boards, and closes them after a confirmed action too. Hiding
// both is harmless, as at most one is in use.
void IndexSceneDetail::CancelResetBoard() const {
    resetBoard->SetActive(false);
    kaweiBoard->SetActive(false);
    SelectManager::instance->PlayCancelSound();
}

void IndexSceneDetail::SureResetLevel() {
    CancelResetBoard();
    // On failure the board is already closed, and the page keeps its contents because nothing
    // below runs.
    if (!SqliteUtil::ResetLevel(lastLevel)) return ChoseTipManager::instance->ShowText(LangKey::SaveDataErrorPlsRetry);
    // From here on the level's stored state is read again, so these calls must come after the
    // reset.
    attackChose->Init(lastLevel);
    SelectManager::instance->SyncResetLevel(lastLevel);
    SetContentValues();
    SelectManager::instance->PlayBtnClickSound();
}

void IndexSceneDetail::CommonKawei(float distance) const {
    const std::string saved = PrefsUtil::GetPrefsPlayerInfo(PrefsPlayerInfo::PlayerInfo, lastLevel).value_or("");
    const auto parts = engine::Split(saved, ",");
    if (const auto x = engine::ParseFloat(parts[0]); x && parts.size() > 2) {
        // Only the first of the three comma-separated values moves. With a distance of 2.5, a
        // first value of 10 becomes 12.5, and the other two are written back as they were.
        PrefsUtil::SetPrefsPlayerInfo(PrefsPlayerInfo::PlayerInfo, lastLevel,
                                      fmt::format("{},{},{}", engine::FormatFloat(*x + distance), parts[1], parts[2]));
    }
    CancelResetBoard();
    PrefsUtil::SetLastKaweiDay();
    // SetContentValues would hide the button only when the page is next filled, so it is hidden
    // here at once.
    kaweiBtn->SetActive(false);
}
