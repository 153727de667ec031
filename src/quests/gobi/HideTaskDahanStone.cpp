/*
 * Gathers five offerings at a mural, then brings a ghost whose speech opens the first hint. Each
 * press lays the first offering in the table that is not yet laid and is held in full, and a
 * delayed step records its mark in the level's hidden-quest text. When all five marks are there,
 * the ghost comes after a pause, the stage rises, and the end of his speech calls back to
 * ShowFirstTishi. Init rebuilds the scene from stage and text, and resumes a wait or a speech that
 * was cut off.
 */
#include "quests/gobi/HideTaskDahanStone.h"

#include <algorithm>
#include <array>

#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"
#include "world_objects/gathering/HandWork.h"

namespace {

// The line's stages.
constexpr int kUnseen = 0, kOffering = 1, kGhostCame = 2, kFirstHint = 3, kStoneBowSeen = 4, kBowFound = 5;

// The ghost stays longer than his words: 4.5 seconds against 2 for the text.
constexpr float kLaySeconds = 2, kGhostSeconds = 2;
constexpr float kSpeechSeconds = 2, kGhostLeavesAfter = 4.5f;

// The mark is what gets saved. It must not be contained in another mark, because IsLaid looks for
// it as a plain substring, and renaming one makes offerings already laid count as missing.
struct Offering {
    std::string_view mark;
    std::array<std::pair<Wuping, int>, 2> items;
};

/// In the order in which they are tried; an unused second item is none of them.
constexpr Offering kOfferings[] = {
    {"wuyaColor", {{{Wuping::WuyaObj, 1}, {Wuping::WuyaObj, 0}}}},
    {"dacaomeiColor", {{{Wuping::BigCaomei, 1}, {Wuping::Lingzhi, 1}}}},
    {"moguColor", {{{Wuping::MengguKouguFresh, 4}, {Wuping::MengguKouguFresh, 0}}}},
    {"fishColor", {{{Wuping::NianyuFresh, 2}, {Wuping::NiqiuFresh, 2}}}},
    {"gutouColor", {{{Wuping::Dagutou, 2}, {Wuping::Dagutou, 0}}}},
};

constexpr Phrase kFiveOnTheMural{"壁画上的五个人有什么秘密吗...", "壁畫上的五個人有什麽秘密嗎...",
                                 "Five people on the mural..."};
constexpr Phrase kPlaceForTribute{"看起来像是放置贡品的地方...", "看起來像是放置貢品的地方...",
                                  "Looks like a place for tribute..."};
constexpr Phrase kTreasure{"我要赐予你一个机缘...", "我要賜予你一個機緣...", "I will give you a treasure..."};

int Stage() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::Dahan);
}

// Drops the padding entries with count 0: the wuyaColor row yields one WuyaObj alone, while
// fishColor yields two kinds, two of each.
WupingCounts ItemsOf(const Offering& offering) {
    WupingCounts items;
    for (const auto& [kind, count] : offering.items) {
        if (count > 0) items[kind] += count;
    }
    return items;
}

// The text looks like "|wuyaColor|fishColor", in the order of laying; that order does not matter
// here.
bool IsLaid(const Offering& offering) {
    return PlaceManager::instance->HiddenQuestText().find(offering.mark) != std::string::npos;
}

// Every kind must be there in its full count. Two NianyuFresh with one NiqiuFresh do not make the
// fish offering.
bool IsHeld(const Offering& offering) {
    const HandWupingManager& hand = *HandWupingManager::instance;
    return std::ranges::all_of(ItemsOf(offering),
                               [&](const auto& item) { return hand.CheckIfHandLoseCailiao(item.first, item.second); });
}

bool AllLaid() {
    return std::ranges::all_of(kOfferings, IsLaid);
}

}  // namespace

void HideTaskGhostEnity::Bind(engine::Fields& field) {
    field("mousePoint", mousePoint);
    field("dahanStone", dahanStone);
}

// The speaking flag records that the balloon is on loan to the ghost, so that either ending, the
// timer or being disabled, knows to return it.
void HideTaskGhostEnity::SayWord() {
    LookTextManager& balloon = *LookTextManager::instance;
    balloon.SetOtherMouse(mousePoint);
    balloon.ShowOtherText(LangUtil::Pick(kTreasure), kSpeechSeconds);
    speaking = true;
    After(kGhostLeavesAfter, [this] { EndSayWord(); });
}

// ShowFirstTishi switches the ghost off, which runs OnDisable. The balloon is already back by
// then, so that second return does nothing.
void HideTaskGhostEnity::EndSayWord() {
    GiveBalloonBack();
    dahanStone->ShowFirstTishi();
}

void HideTaskGhostEnity::OnDisable() {
    // Streamed out before it had finished: the player gets his balloon back, and the ghost speaks again when the
    // mural is shown.
    GiveBalloonBack();
}

// Returns the balloon once per speech. The manager may be gone already when the scene is torn
// down, hence the check.
void HideTaskGhostEnity::GiveBalloonBack() {
    if (!speaking) return;
    speaking = false;
    if (LookTextManager::instance) LookTextManager::instance->ResetMouse();
}

void HideTaskDahanStone::Bind(engine::Fields& field) {
    MuralStoneButtons::Bind(field);
    field("wuyaColorObj", wuyaColorObj);
    field("dacaomeiColorObj", dacaomeiColorObj);
    field("moguColorObj", moguColorObj);
    field("fishColorObj", fishColorObj);
    field("gutouColorObj", gutouColorObj);
    field("tishiImage1", tishiImage1);
    field("tishiImage2", tishiImage2);
    field("tishiImage3", tishiImage3);
    field("tishiImage4", tishiImage4);
    field("wuyaGongp", wuyaGongp);
    field("dacaomeiGongp", dacaomeiGongp);
    field("moguGongp", moguGongp);
    field("fishGongp", fishGongp);
    field("gutouGongp", gutouGongp);
    field("gongPStone", gongPStone);
    field("dahanGhost", dahanGhost);
}

// Types count from 1 and follow the order of kOfferings, so type 4 is fishColor and gives
// fishGongp. Reordering one list means reordering this one and ColorMark too. A type outside 1 to
// 5 makes at() throw.
engine::Ref<engine::Object> HideTaskDahanStone::OnTable(int type) const {
    const std::array table{wuyaGongp, dacaomeiGongp, moguGongp, fishGongp, gutouGongp};
    return table.at(type - 1);
}

engine::Ref<engine::Object> HideTaskDahanStone::ColorMark(int type) const {
    const std::array marks{wuyaColorObj, dacaomeiColorObj, moguColorObj, fishColorObj, gutouColorObj};
    return marks.at(type - 1);
}

// The second online player sees the mural without its offering stone, and no quest state is built
// for him.
void HideTaskDahanStone::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    const bool shown = status == PlaceParam::kPresent;
    isShow = shown;
    Owner().SetActive(shown);
    if (!shown) return;
    if (OnlineConstants::IsSecondPlayer()) return gongPStone->SetActive(false);
    Init();
}

// Things on the table are cleared first, since they belong only to the moments of laying. From
// kGhostCame on all five colours are lit without consulting the text.
void HideTaskDahanStone::Init() {
    const int stage = Stage();
    for (int type = 1; type <= std::ssize(kOfferings); ++type) OnTable(type)->SetActive(false);
    if (stage >= kGhostCame) {
        for (int type = 1; type <= std::ssize(kOfferings); ++type) ColorMark(type)->SetActive(true);
        // Stage 3 shows the first hint, stage 4 the first three, and stage 5 all four.
        tishiImage1->SetActive(stage >= kFirstHint);
        tishiImage2->SetActive(stage >= kStoneBowSeen);
        tishiImage3->SetActive(stage >= kStoneBowSeen);
        tishiImage4->SetActive(stage >= kBowFound);
        gongPStone->SetActive(false);
        // Being at kGhostCame means that his speech never reached its end, so he appears and
        // speaks again.
        dahanGhost->Owner().SetActive(stage == kGhostCame);
        if (stage == kGhostCame) dahanGhost->SayWord();
        return;
    }
    for (int type = 1; type <= std::ssize(kOfferings); ++type) ColorMark(type)->SetActive(IsLaid(kOfferings[type - 1]));
    for (const auto& hint : {tishiImage1, tishiImage2, tishiImage3, tishiImage4}) hint->SetActive(false);
    gongPStone->SetActive(true);
    dahanGhost->Owner().SetActive(false);
    // All marks are in but the stage has not risen: the mural was hidden during the pause before
    // the ghost, so the pause starts over.
    if (AllLaid()) After(kGhostSeconds, [this] { DahanGhostCome(); });
}

void HideTaskDahanStone::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || OnlineConstants::IsSecondPlayer()) return;
    const int stage = Stage();
    if (stage == kUnseen) {
        HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::Dahan, kOffering);
        LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(kFiveOnTheMural), 3);
    }
    // On a first visit the local stage is still 0, which also passes, so the button appears at
    // once. After the ghost has come there is nothing left to lay.
    if (stage <= kOffering) ShowButtons(true);
}

void HideTaskDahanStone::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

// Table order decides between several complete offerings: with four MengguKouguFresh and two
// Dagutou, the mushrooms go first and the bones need another press. An incomplete offering is
// passed over, and if none qualifies the player gets the hint.
void HideTaskDahanStone::PutGongpingOnStone() {
    ShowButtons(false);
    const auto next = std::ranges::find_if(kOfferings, [](const Offering& it) { return !IsLaid(it) && IsHeld(it); });
    if (next == std::end(kOfferings)) {
        return LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(kPlaceForTribute), 3);
    }
    // Turns the table position into the type used by OnTable and ColorMark: index 0 becomes type
    // 1.
    const int type = static_cast<int>(next - std::begin(kOfferings)) + 1;
    OnTable(type)->SetActive(true);
    const WupingCounts items = ItemsOf(*next);
    for (const auto& [kind, count] : items) HandWupingManager::instance->RemoveHandThing(kind, count);
    LookDetailNewManager::instance->CostWuping(items);
    HandWork::BeginBriefly();
    After(kLaySeconds, [this, type] { EndPutGongping(type); });
}

void HideTaskDahanStone::EndPutGongping(int type) {
    const Offering& offering = kOfferings[type - 1];
    ColorMark(type)->SetActive(true);
    OnTable(type)->SetActive(false);
    PlaceManager& place = *PlaceManager::instance;
    // The check keeps a mark from being written twice. The text must be updated before AllLaid
    // reads it, or the fifth offering would not call the ghost.
    if (!IsLaid(offering)) place.SetHiddenQuestText(place.HiddenQuestText() + "|" + std::string(offering.mark));
    PeoplePlayer::instance->ToIdle();
    if (AllLaid()) After(kGhostSeconds, [this] { DahanGhostCome(); });
}

// The stage is saved before he speaks, so if the mural is hidden during the speech, Init finds
// kGhostCame and lets him begin again.
void HideTaskDahanStone::DahanGhostCome() {
    HideTaskManager::instance->SetTaskToEnd(HideTask::Dahan, kGhostCame);
    gongPStone->SetActive(false);
    dahanGhost->Owner().SetActive(true);
    dahanGhost->SayWord();
}

// Acts only while the stage is kGhostCame, so a repeated or late call cannot pull a later stage
// back to the first hint.
void HideTaskDahanStone::ShowFirstTishi() {
    if (Stage() != kGhostCame) return;
    tishiImage1->SetActive(true);
    HideTaskManager::instance->SetTaskToEnd(HideTask::Dahan, kFirstHint);
    dahanGhost->Owner().SetActive(false);
}
