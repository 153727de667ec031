/*
 * Turns a finished craft into its reward. ReadyStayBuild poses the survivor, stores what he makes
 * in `work` and starts a three-second action; ResetStayBuild reads it back and pays out. A tool
 * goes to the tool managers with an icon, an item goes to the bag, and the seafood dinner may also
 * advance its quest.
 */
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "hud/LookImageFollowManager.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/people/Rules.h"
#include "player/tools/CountedTools.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/tools/ToolManager.h"
#include "progress/HideTaskManager.h"
#include "world_objects/fire/FireWupi.h"

namespace {

constexpr float kCraftSeconds = 3;
constexpr int kCastsPerRod = 55;
constexpr int kRopesPerCraft = 2;

/// Hands a crafted tool to the tool bar, and gives the icon that flies there. None for what is no tool.
std::optional<ImageFollowType> GiveTool(BuildThing thing) {
    ToolManager& hand = *ToolManager::instance;
    ToolDefaultManager& durable = *ToolDefaultManager::instance;
    using Icon = ImageFollowType;
    switch (thing) {
        case BuildThing::StoneKnife: durable.SetKnifeEnable(); return Icon::StoneKnife;
        case BuildThing::StoneAx: durable.SetAxEnable(); return Icon::StoneAx;
        case BuildThing::Wadiqi: durable.SetWadiqiEnable(); return Icon::Wadiqi;
        case BuildThing::HighTool: durable.SetHighToolEnable(); return Icon::HighTool;
        case BuildThing::ChuChongJi: durable.SetWormEnable(); return Icon::Chuchongji;
        case BuildThing::BoneNeedle: durable.SetBoneNeedleEnable(); return Icon::BoneNeedle;
        case BuildThing::HandFire: hand.GetHuobaStart(); return Icon::Huoba;
        case BuildThing::Gong: hand.toolGong->SetToolGongEnable(); return Icon::Gong;
        // An arrow only adds to the supply; the bow itself is enabled by its own case above.
        case BuildThing::Arrow: hand.toolGong->AddArrow(); return Icon::Arrow;
        case BuildThing::BambooFork:
            hand.toolZuzi->AddZuzi();
            hand.toolZuzi->SetToolZuziEnable();
            return Icon::Zhucha;
        case BuildThing::Baozhu:
            hand.toolBaozhu->AddBaozhu();
            hand.toolBaozhu->SetToolBaozhuEnable();
            return Icon::Baozhu;
        case BuildThing::FishingTool:
            // The new rod is registered with 55 casts at PlaceManager, the same manager that
            // EndFishingAction asks after a cast whether the rod still holds.
            PlaceManager::instance->TakeNewFishingRod(kCastsPerRod);
            hand.toolFish->SetToolFishEnable();
            return Icon::FishingTool;
        default: return std::nullopt;
    }
}

void GiveItem(BuildThing thing) {
    // Called for tools too, so a tool that also had an entry in this table would be given twice,
    // once to the tool bar and once to the bag.
    if (const Wuping* item = Constants::stayBuildMap.Find(thing)) {
        Gain(*item);
        if (Constants::cookFoodTypeMap.contains(*item)) {
            PlaceManager::instance->AddRankingParam(RankingParam::CookRanking, 1);
        }
    } else if (thing == BuildThing::ShuLine) {
        Gain(Wuping::ShuLine, kRopesPerCraft);
    }
}

void ServeSeafoodDinner() {
    constexpr int kOrdered = 1, kServed = 2;
    if (!Level::HasQuest(HideTask::CookHaixianDacan) || OnlineConstants::IsSecondPlayer()) return;
    // Only stage 1 moves on to stage 2, so a second dinner changes nothing and says nothing. The
    // second player never advances the quest.
    if (HideTaskManager::instance->GetTaskEnd(HideTask::CookHaixianDacan) != kOrdered) return;
    HideTaskManager::instance->SetTaskToEnd(HideTask::CookHaixianDacan, kServed);
    Say(LangKey::HaixianDacanFinished);
}

}  // namespace

void PeoplePlayer::ReadyStayBuild(BuildThing buildThing) {
    ToCaiji();
    work.Craft(buildThing);
    BeginAction(PendingAction::StayBuild, kCraftSeconds);
}

void PeoplePlayer::ResetStayBuild() {
    HideDefaultTool();
    ToIdle();
    if (const auto icon = GiveTool(work.Crafting())) LookImageFollowManager::instance->ShowIconFollow(*icon);
    GiveItem(work.Crafting());
    if (around.Fire()) around.Fire()->HideCookThing();
    if (work.Crafting() == BuildThing::CookHaixianDacan) ServeSeafoodDinner();
}
