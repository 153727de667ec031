/*
 * Keeps the stages of the level's hidden quest lines, shows them as rows and on a big board, and
 * puts the world back to match them after loading. OnCreate reads the stages from the database,
 * makes rows for lines already begun and schedules InitHideTask for each line. Later raises pass
 * through Raise, which guards the shared map hideTaskEnd: its keys are the lines held here, and
 * its values never sink. Where OwnsStages is false the map is not loaded, so reads give 0 and
 * raises are refused.
 */
#include "quests/HideTaskManager.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Interface.h"
#include "level/ExitManager.h"
#include "level/LevelRules.h"
#include "online/OnlineOtherManager.h"
#include "persistence/SqliteUtil.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/voice/PeopleSound.h"
#include "quests/HideTaskSmallItem.h"
#include "quests/HideTaskUtil.h"
#include "quests/QuestRoles.h"
#include "quests/jungle/HelpOldMan.h"
#include "tasks/TaskManager.h"
#include "world_objects/camp/StoreWupingManager.h"

namespace {

constexpr float kRestoreDelay = 2;
// Of the big board: around the description, and for the title above it.
constexpr float kTextMargin = 15, kHeaderHeight = 55;

bool OwnsStages() {
    return !Level::Rules().lesson && !OnlineConstants::IsSecondPlayer();
}

/// These lines begin in a trap that the player has yet to open.
bool IsStillSecret(HideTask task, int end) {
    return (task == HideTask::Gouyu || task == HideTask::StrangeFish) && end < 2;
}

// Places the prefab, then calls Return on those of its components that are a QuestReturner, so
// that they can take up the quest again; the rest are passed over.
void BringBack(std::string_view path, engine::Vec3 position) {
    for (const auto& component : engine::InstantiateAt(path, position)->Components()) {
        if (auto* returner = dynamic_cast<QuestReturner*>(component.get())) returner->Return();
    }
}

}  // namespace

namespace quests {

void HideTaskManager::Bind(engine::Fields& field) {
    field("smallParent", smallParent);
    field("bigBoard", bigBoard);
    field("bigTaskTitle", bigTaskTitle);
    field("bigTaskContent", bigTaskContent);
    field("bigTaskIcon", bigTaskIcon);
    field("bigBoardTextBack", bigBoardTextBack);
    field("bigBoradBack", bigBoradBack);
    field.OnClick("closeQuestBtn", [this] { HideBigBoard(); });
    field.OnClick("questDimmer", [this] { HideBigBoard(); });
    for (const auto& [task, end] : hideTaskEnd) field.State(engine::NameOf(task), end);
}

void HideTaskManager::OnCreate() {
    // Stands before the early return, so the bag is listened to even where no stages are held.
    ListenToBag();
    const auto* lines = Constants::sceneHideTaskMap.Find(GameData::gameLevel);
    if (!OwnsStages() || !lines) return;

    try {
        hideTaskEnd = SqliteUtil::ListMyHideTasks(*lines);
    } catch (const DatabaseError& error) {
        // The level's boards may not have been created yet.
        After(0, [reason = std::string(error.what())] { ExitManager::instance->OpenLoadFailure(reason); });
    }
    for (const HideTask task : *lines) {
        const int end = GetTaskEnd(task);
        // The stage is captured now, so the world is restored to the loaded stage even if the line
        // rises during the two seconds.
        After(kRestoreDelay, [this, task, end] { InitHideTask(task, end); });
        // Raising a line to the stage it already has changes no number; the call is made for its
        // row. Lines at 0 have not begun and get none.
        if (end > 0) SetTaskToEnd(task, end);
    }
}

int HideTaskManager::GetTaskEnd(HideTask task) const {
    const auto line = hideTaskEnd.find(task);
    return line == hideTaskEnd.end() ? 0 : line->second;
}

bool HideTaskManager::Raise(HideTask task, int end) {
    // Without this test, operator[] would add a line that the level does not hold.
    if (!hideTaskEnd.contains(task)) return false;
    // A late report of a lower stage changes nothing: with 4 held, raising to 3 leaves 4 and still
    // returns true.
    hideTaskEnd[task] = std::max(hideTaskEnd[task], end);
    return true;
}

void HideTaskManager::SetTaskToEnd(HideTask task, int end) {
    CommSetTaskToEnd(task, end, false);
}

void HideTaskManager::SetTaskToEndWithPoint(HideTask task, int end) {
    tasks::TaskManager::instance->HideTaskAutoOpenTaskBoard();
    CommSetTaskToEnd(task, end, true);
}

void HideTaskManager::SetTaskToEndNoTip(HideTask task, int end) {
    Raise(task, end);
}

void HideTaskManager::CommSetTaskToEnd(HideTask task, int end, bool showPointTip) {
    // A stage that is still secret is turned away before Raise, so it is not stored either: Gouyu
    // at 1 leaves no trace here. SetTaskToEndNoTip calls Raise directly and does store it.
    if (IsStillSecret(task, end) || !Raise(task, end)) return;

    // A reference to the map's slot, which is empty on first use. Filling it below makes later
    // calls find the same row and not add a second.
    engine::Ref<HideTaskSmallItem>& row = hideTaskItems[task];
    if (!row) {
        row = engine::Instantiate<HideTaskSmallItem>("Prefab/UI/HideTaskSmallItem", smallParent);
        row->SetActive(task);
        if (showPointTip) row->ShowPointTip();
    }
    row->SetTitle(end);
}

void HideTaskManager::SetTaskToEndByOnlinePlayer2(HideTask task, int end) {
    // Only sends the stage on; the second player's game holds no lines of its own to raise.
    OnlineOtherManager::instance->HideTaskPlayer2ToServer(task, end);
}

void HideTaskManager::DoHideTaskOnline(std::string_view result) {
    // Only this exact text has an effect, and only while a water sign is there to receive it.
    if (result == "SecretWater:2" && waterSignPoint) waterSignPoint->SetWaterComeOnlineForPlayer2();
}

void HideTaskManager::ShowBigBoard(HideTask task, int end) {
    if (!OwnsStages() || StoreWupingManager::instance->isDoingStore) return;

    bigTaskTitle->text = HideTaskUtil::GetTaskNameTaskTitle(task, end);
    bigTaskContent->text = HideTaskUtil::GetTaskNameContent(task, end);
    bigTaskIcon->sprite = HideTaskUtil::GetTaskIconSprite(task);
    bigBoard->SetActive(true);

    // The layout must run after the new text is set and the board is active, because the height
    // read next depends on it. A text 100 high gives a back of 115 and a board of 170.
    engine::Interface::Layout(*bigBoard);
    const float textHeight = bigTaskContent->Get<engine::Widget>()->Size().y + kTextMargin;
    bigBoardTextBack->SetHeight(textHeight);
    bigBoradBack->SetHeight(textHeight + kHeaderHeight);
    PeoplePlayer::instance->Sounds().PlayJiemianBoard();
}

void HideTaskManager::HideBigBoard() {
    bigBoard->SetActive(false);
    PeoplePlayer::instance->Sounds().PlayCancelBoard();
}

void HideTaskManager::InitHideTask(HideTask hide, int end) {
    PeoplePlayer& player = *PeoplePlayer::instance;
    // Restores only what the loaded stage calls for; lines without a case need nothing from here.
    // SevenHulu is the one that ignores the stage and runs even at 0.
    switch (hide) {
        case HideTask::HelpOldMan: RestoreOldMan(end); break;
        case HideTask::SevenHulu: HandWupingManager::instance->FinishTheQicaiTask(); break;
        case HideTask::Odin:
            if (end == 14) BringBack("Prefab/HideTask/Odin/HideTaskAodingLevel6Ghost", {});
            break;
        case HideTask::Dahan:
            if (end >= 5) player.GetTheMengguGong();
            break;
        case HideTask::Gouyu:
            if (end == 5) BringBack("Prefab/People/PeopleSefraFalse", player.Position() - engine::Vec3(3, 0, 0));
            break;
        case HideTask::SeeYouAgain:
            // Stages 2 and 3 bring back the first follower, stage 4 both, and any other stage
            // none.
            if (end < 2 || end > 4) break;
            BringBack("Prefab/HideTask/SeeYouAgain/BociwanaChuanSanjiaFollow", {56.75f, 0, -136.21f});
            if (end == 4) BringBack("Prefab/HideTask/SeeYouAgain/BociwanaMiguanFollow", {9.83f, 0, -92});
            break;
        case HideTask::OldManAgain:
            if (end == 2 || end == 3) player.Outfit().SetClothesShipinBlack();
            break;
        default: break;
    }
}

void HideTaskManager::RestoreOldMan(int end) {
    constexpr int kGhostInOrnament = 2;

    // This raises the stored stage, but end is a copy, so the tests below still look at the stage
    // that was loaded.
    if (end == HelpOldMan::Farewell) SetTaskToEnd(HideTask::HelpOldMan, HelpOldMan::ToBeBuried);
    if (end == HelpOldMan::DogFollows)
        BringBack("Prefab/HideTask/DogBefore", PeoplePlayer::instance->Position() + engine::Vec3(1, 0, 0));
    if (end == HelpOldMan::Buried) {
        // Read straight from the database, because GetTaskEnd answers 0 for a line that belongs to
        // another level.
        oldmanAgainTaskEnd = SqliteUtil::GetOneHideTaskEnd(HideTask::OldManAgain);
        if (oldmanAgainTaskEnd == kGhostInOrnament) PeoplePlayer::instance->Outfit().SetClothesShipinBlack();
    }
}

}  // namespace quests
