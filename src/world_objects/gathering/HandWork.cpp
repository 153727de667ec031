/*
 * Holds each kind of manual work as one row of a table and applies that row to the player. The
 * checks spend nothing and Pay checks nothing, so CheckTool and CheckStamina have to come before
 * Pay. Begin and End frame the pose in between.
 */
#include "world_objects/gathering/HandWork.h"

#include "hud/LookImageManager.h"
#include "player/PeoplePlayer.h"
#include "player/tools/ToolDefault.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/PeopleSound.h"

namespace {

bool Require(bool condition, ImageMsg otherwise) {
    if (!condition) LookImageManager::instance->ShowLookImage(otherwise);
    return condition;
}

// Item has no slot and would fall through to the worm tool, so callers ask NeedsTool first.
ToolDefault& Slot(DefaultTool tool) {
    const ToolDefaultManager& tools = *ToolDefaultManager::instance;
    switch (tool) {
        case DefaultTool::Knife: return *tools.knife;
        case DefaultTool::Ax: return *tools.ax;
        case DefaultTool::Digger: return *tools.wadiqi;
        case DefaultTool::HighTool: return *tools.highTool;
        default: return *tools.worm;
    }
}

}  // namespace

// clang-format off
//                                              tool                   when missing             wear need cost
constinit const HandWork HandWork::kBareHands  {DefaultTool::Item,     {},                        0,   0,   0, &PeopleSound::PlayCaijiAudio};
// The stamina needed may exceed the cost: the ax row asks for 70 and spends 60, so a player with
// 69 is turned away although 60 would cover it. constinit has the rows ready before any static
// object with a run-time initialiser can read them.
constinit const HandWork HandWork::kKnife      {DefaultTool::Knife,    ImageMsg::NeedStoneKnife,  8,  40,  30, &PeopleSound::PlayCaijiKnifeAudio};
constinit const HandWork HandWork::kAx         {DefaultTool::Ax,       ImageMsg::NeedStoneAx,     8,  70,  60, &PeopleSound::PlayCaijiAxAudio};
constinit const HandWork HandWork::kDigger     {DefaultTool::Digger,   ImageMsg::NeedWadiqi,      8,  50,  40, &PeopleSound::PlayCaijiWadiAudio};
constinit const HandWork HandWork::kPole       {DefaultTool::HighTool, ImageMsg::NeedHighTool,    8,  40,  30, &PeopleSound::PlayCaijiAudio};
constinit const HandWork HandWork::kInsecticide{DefaultTool::WormTool, ImageMsg::NeedChuchongji,  8,   0,   0, &PeopleSound::PlayCaijiAudioNoLoop};
constinit const HandWork HandWork::kButchering {DefaultTool::Knife,    ImageMsg::NeedStoneKnife, 15, 150, 130, &PeopleSound::PlayCaijiAudio};
// clang-format on

bool HandWork::CheckTool() const {
    // The order matters: bare hands pass before Slot is reached.
    return Require(!NeedsTool() || Slot(tool).IsOwned(), toolMissing);
}

bool HandWork::CheckStamina() const {
    return Require(staminaNeeded == 0 || HealthManager::instance->myTiliNum >= staminaNeeded, ImageMsg::LoseTili);
}

void HandWork::Pay() const {
    if (NeedsTool()) Slot(tool).CutStone(wear);
    if (staminaCost > 0) HealthManager::instance->CostTineng(TinengChange::TiliChange, staminaCost);
}

void HandWork::Begin() const {
    PeoplePlayer& player = *PeoplePlayer::instance;
    player.ToCaiji();
    if (NeedsTool()) player.ShowDefaultTool(tool);
    (player.Sounds().*sound)();
}

// Ends BeginBriefly as well; hiding the tool is done even for work that showed none.
void HandWork::End() {
    PeoplePlayer::instance->ToIdle();
    PeoplePlayer::instance->HideDefaultTool();
}

// The sound stops by itself but the pose does not, so the caller still has to call End.
void HandWork::BeginBriefly() {
    PeoplePlayer::instance->ToCaiji();
    PeoplePlayer::instance->Sounds().PlayCaijiAudioNoLoop();
}
