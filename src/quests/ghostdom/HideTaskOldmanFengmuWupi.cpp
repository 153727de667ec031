/*
 * Runs the old man's ghost at his grave through three meetings: water poured near brings it out, a
 * player wearing the ornament takes it along, and a player back with the dog is thanked. Each
 * meeting raises the stage first, then holds the player and starts a timed sequence.
 * CheckWupingsShow draws the ghost from the stage on each showing, and OnFrame carries it to the
 * player in the second meeting.
 */
#include "quests/ghostdom/HideTaskOldmanFengmuWupi.h"

#include <span>

#include "animals/family/SefraManager.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/LookTextManager.h"
#include "persistence/SqliteUtil.h"
#include "player/PeoplePlayer.h"
#include "quests/HideTaskManager.h"
#include "quests/ghostdom/OldManAgain.h"
#include "quests/jungle/HelpOldMan.h"

using namespace OldManAgain;

namespace {

enum class Speaker { Ghost, Player };

struct Line {
    Phrase words;
    // The wait runs from the moment the line appears. Shown is used for the ghost's lines; the
    // player's own take kPlayerLineSeconds.
    float shown, wait;
    Speaker speaker = Speaker::Ghost;
};

// The English line about the dog keeps the two zero-width spaces that it has always had.
constexpr Line kGhostCome[] = {
    {{"我记得你...", "我記得你...", "I remember you..."}, 2, 3},
    {{"当初赐予了我一杯水", "當初賜予了我一杯水", "You gave me some water."}, 3, 4},
    {{"可惜最后我没能坚持住", "可惜最後我沒能堅持住", "But I couldn't hold on."}, 2, 3},
    {{"我的爱犬找到了吗？", "我的愛犬找到了嗎？", "Has my dog been found?"}, 3, 4.5f},
    {{"它一直趴在埋你的地方", "它一直趴在埋你的地方", "It lies where it buried you."}, 2, 5, Speaker::Player},
    {{"我想附身在你身上", "我想附身在你身上", "I want to be attached to you."}, 3, 4},
    {{"你身上得有附身的媒介", "你身上得有附身的媒介", "You must wear something suitable."}, 3, 4},
    {{"然后请你带我去找它", "然後請你帶我去找它", "Then please take me to find it."}, 2, 3},
};

constexpr Line kThankYou[] = {
    {{"感谢你完成我的遗愿...", "感謝你完成我的遺願...", "Thanks for fulfilling my last wish."}, 2, 3},
    {{"我叫岚桐，生前是个音乐家", "我叫嵐桐，生前是個音樂家", "I'm Okuvari, I was a musician."}, 3, 4},
    {{"我有一个宝贵的乐器遗落了", "我有一個寶貴的樂器遺落了", "I lost a precious instrument."}, 3, 3},
    {{"它能唤起周围的精灵", "它能喚起周圍的精靈", "It can evoke the spirits around."}, 2, 3},
    {{"你愿意的话找到它作为我的报答", "你願意的話找到它作為我的報答", "Find it as my reward if you want."}, 3, 4},
};

constexpr Phrase kBeautifulNecklace{"非常漂亮的项链...", "非常漂亮的項鏈...", "Very beautiful necklace."};

constexpr float kPlayerLineSeconds = 2;
constexpr float kArrived = 0.2f;

/// A player who is still busy with the talk, or hunted, starts nothing at the grave.
bool MayMeetTheGhost(const engine::Collider& other) {
    return other.HasTag(Tags::Player) && !PeoplePlayer::instance->Mind().IsChased();
}

// A talk that passes true must finish through EndTalk, which sets the wife going again.
void HoldForTalk(bool wifeListens) {
    PeoplePlayer& player = *PeoplePlayer::instance;
    player.StartsScene();
    player.ToIdle();
    if (wifeListens) SefraManager::instance->SetSefraTasking(true);
}

}  // namespace

void HideTaskOldmanFengmuWupi::Bind(engine::Fields& field) {
    QuestGrave::Bind(field);
    field("ghostTran", ghostTran);
    field("ghostRender", ghostRender);
    field("fenmuTran", fenmuTran);
    field("mousePoint", mousePoint);
}

void HideTaskOldmanFengmuWupi::OnBound() {
    // The flight moves the ghost by world position, so its place beside the grave is kept here to
    // bring it back.
    ghostHome = ghostTran->LocalPosition();
}

void HideTaskOldmanFengmuWupi::OnCreate() {
    quests::HideTaskManager::instance->oldmanFenmu = this;
}

void HideTaskOldmanFengmuWupi::BeShow(engine::Vec3 pos, float, std::string_view tag, int status, bool) {
    TakePlace(pos, 1, tag);
    // The grave exists once the old man was buried in the earlier quest, or once this line has
    // gone past GraveOpen. Before that it stays hidden even when its place is marked present.
    taskStart = Current() > GraveOpen || SqliteUtil::GetOneHideTaskEnd(HideTask::HelpOldMan) >= HelpOldMan::Buried;
    const bool active = status == PlaceParam::kPresent && taskStart;
    Owner().SetActive(active);
    if (active) CheckWupingsShow(Current());
}

void HideTaskOldmanFengmuWupi::CheckWupingsShow(int taskEnd) {
    // Ends a flight that was cut off by hiding, or the ghost would set off again from its home.
    startFushen = false;
    ghostTran->SetLocalPosition(ghostHome);
    // Faint before the water, full while it waits for the ornament, and hidden at other stages.
    if (taskEnd == GraveOpen) return ShowGhost(kFaintAlpha);
    if (taskEnd == GhostAtGrave) return ShowGhost(1);
    ghostRender->SetEnabled(false);
}

void HideTaskOldmanFengmuWupi::ShowGhost(float alpha) {
    ghostRender->color = engine::kWhite.WithAlpha(alpha);
    ghostRender->SetEnabled(true);
}

void HideTaskOldmanFengmuWupi::CheckFengmuGetWater(engine::Vec3 point) {
    if (Current() != GraveOpen || !taskStart || !Owner().IsActive()) return;
    if (engine::Distance(point, fenmuTran->Position()) > kWaterReach) return;
    // With the stage moved on, more water poured during the talk is turned away by the test at the
    // top.
    RaiseWithPointTo(GhostAtGrave);
    HoldForTalk(true);
    Start(OldmanGhostCome());
}

void HideTaskOldmanFengmuWupi::OnTriggerEnter(engine::Collider& other) {
    if (!MayMeetTheGhost(other)) return;
    switch (Current()) {
        case DogFetched:
            // Raised before the talk, so entering again does not repeat the thanks.
            RaiseTo(AsksForFlute);
            PeoplePlayer::instance->Outfit().SetClothesShipinWhite();
            // The ghost was last moved by its flight to the player and must be put back before it
            // is shown.
            ghostTran->SetLocalPosition(ghostHome);
            ShowGhost(1);
            HoldForTalk(true);
            Start(OldmanThankyou());
            break;
        case GhostAtGrave:
            // Without the ornament nothing changes, and the player can come again when he wears
            // it.
            if (!PeoplePlayer::instance->Outfit().GetClothesShipinEnable()) break;
            RaiseTo(GhostInOrnament);
            // The wife is not paused, because ComeToPeopleBody ends the scene itself and does not
            // go through EndTalk.
            HoldForTalk(false);
            Start(ComeToPeopleBody());
            break;
        default: break;
    }
}

void HideTaskOldmanFengmuWupi::OnFrame() {
    if (!startFushen || !fushenTarget) return;
    // Read anew each frame, as the player is free again and may walk while the ghost flies after
    // him.
    const engine::Vec3 target = fushenTarget->Position();
    ghostTran->SetPosition(engine::MoveTowards(ghostTran->Position(), target, kFlightSpeed * engine::Time::Delta()));
    // Within 0.2 units the flight is over: the ghost vanishes and the ornament turns black.
    if (engine::Distance(ghostTran->Position(), target) > kArrived) return;
    startFushen = false;
    ghostRender->SetEnabled(false);
    PeoplePlayer::instance->Outfit().SetClothesShipinBlack();
}

namespace {

/// Each line in its speaker's bubble, in the language that the talk began in, with its wait after it.
engine::Sequence Speak(std::span<const Line> lines, engine::Ref<engine::Object> mouth) {
    // Fixed once, so changing the language in the middle of a talk does not mix two in it.
    const Language language = GameData::lang;
    for (const Line& line : lines) {
        LookTextManager& bubble = *LookTextManager::instance;
        const std::string words = LangUtil::Pick(line.words, language);
        if (line.speaker == Speaker::Ghost) {
            bubble.SetOtherMouse(mouth);
            bubble.ShowOtherText(words, line.shown);
        } else {
            bubble.ResetMouse();
            bubble.ShowLookTextWithTime(words, kPlayerLineSeconds);
        }
        // The lines are read again after this wait, so the array must outlive the sequence. At the
        // end the bubble stays with the last speaker, and the caller has to reset it.
        co_await engine::Seconds(line.wait);
    }
}

}  // namespace

// The waits of the lines add up to 30.5 seconds; with two seconds before the ghost grows clear and
// two after, the player is held for 34.5.
engine::Sequence HideTaskOldmanFengmuWupi::OldmanGhostCome() {
    constexpr float kRising = 2;
    co_await engine::Seconds(kRising);
    ShowGhost(1);
    co_await engine::Seconds(kRising);
    co_await Speak(kGhostCome, mousePoint);
    EndTalk();
}

engine::Sequence HideTaskOldmanFengmuWupi::ComeToPeopleBody() {
    constexpr float kLooks = 1, kShown = 2, kWait = 3;
    co_await engine::Seconds(kLooks);
    LookTextManager::instance->SetOtherMouse(mousePoint);
    LookTextManager::instance->ShowOtherText(LangUtil::Pick(kBeautifulNecklace), kShown);
    co_await engine::Seconds(kWait);
    LookTextManager::instance->ResetMouse();
    PeoplePlayer::instance->EndsScene();
    // The target is set before the flag that lets OnFrame move the ghost towards it.
    fushenTarget = PeoplePlayer::instance->Owner();
    startFushen = true;
}

// One second and then 17 seconds of lines. The ghost is hidden at the end, which agrees with what
// CheckWupingsShow draws for AsksForFlute.
engine::Sequence HideTaskOldmanFengmuWupi::OldmanThankyou() {
    constexpr float kLooks = 1;
    co_await engine::Seconds(kLooks);
    co_await Speak(kThankYou, mousePoint);
    EndTalk();
    ghostRender->SetEnabled(false);
}

// Gives back all that HoldForTalk(true) and Speak have taken: the bubble, the player and the wife.
void HideTaskOldmanFengmuWupi::EndTalk() {
    LookTextManager::instance->ResetMouse();
    PeoplePlayer::instance->EndsScene();
    SefraManager::instance->SetSefraTasking(false);
}
