// The checks between the build button and a build, and its start.

#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "level/BasePlace.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "level/WeatherManager.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/CountedTools.h"
#include "player/tools/ToolDefault.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/tools/ToolHuoba.h"
#include "player/tools/ToolManager.h"
#include "player/voice/PeopleSound.h"
#include "world_objects/Yield.h"
#include "world_objects/build_menu/BuildDetail.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/fire/FireWupi.h"
#include "world_objects/placing/Materials.h"
#include "world_objects/placing/Training.h"

namespace {

using enum BuildThing;

// CheckStillWanted compares with the first number and WieldTool charges the second for each build
// that uses a hand tool.
constexpr int kWornToolDurability = 25, kWearPerBuild = 4;
// The limit counts traps that already stand and is exceeded only by more: with two inside 15 units
// a further one is still allowed, with three it is refused.
constexpr int kMostTrapsAround = 2;
constexpr float kTrapCrowdDistance = 15, kPartnerSharesFloorDistance = 20;
constexpr float kAdviceSeconds = 5;
constexpr std::string_view kFloorLockTag = "Self";

// Each refusal tells the player, and is false so that a check can return it.
bool Refuse(ImageMsg reason) {
    LookImageManager::instance->ShowLookImage(reason);
    return false;
}

bool Refuse(LangKey reason) {
    LookTextManager::instance->ShowLookText(reason);
    return false;
}

bool RefusePlace(LangKey reason) {
    LookTextManager::instance->ShowLookTextWithTime(reason, kAdviceSeconds);
    return false;
}

// An empty result means that the recipe makes none of these tools, and sends CheckStillWanted on
// to its own switch. WieldTool uses the result unchecked, so StoneAx, StoneKnife and BoneNeedle
// must keep their cases here.
engine::Ref<ToolDefault> DurableTool(BuildThing thing) {
    const ToolDefaultManager& tools = *ToolDefaultManager::instance;
    switch (thing) {
        case StoneKnife: return tools.knife;
        case StoneAx: return tools.ax;
        case Wadiqi: return tools.wadiqi;
        case HighTool: return tools.highTool;
        case ChuChongJi: return tools.worm;
        case BoneNeedle: return tools.needle;
        default: return {};
    }
}

bool CheckWeather(BuildThing thing) {
    const bool drowns =
        (thing == Fire || thing == HandFire) && WeatherManager::instance->IsRaining() && !Level::Rules().frozen;
    // The right side of the || runs only when the check has failed, so the message shows only
    // then. The other checks here use the same form.
    return !drowns || Refuse(ImageMsg::WeatherRain);
}

bool CheckStillWanted(BuildThing thing) {
    if (const auto tool = DurableTool(thing)) {
        // A spare is refused while the owned tool still has plenty left: at num 26 the player is
        // turned away, at 25 or less a new one may be made.
        return !tool->IsOwned() || tool->num <= kWornToolDurability || Refuse(LangKey::ItCanUseALongTime);
    }
    const ToolManager& bar = *ToolManager::instance;
    switch (thing) {
        case HandFire: return !bar.toolHuoba->IsOwned() || Refuse(LangKey::IHaveOne);
        case Gong: return !bar.toolGong->IsOwned() || Refuse(LangKey::IHaveOne);
        case FishingTool: return !bar.toolFish->IsOwned() || Refuse(LangKey::IHaveOne);
        case BambooFork: return !bar.toolZuzi->IsFull() || Refuse(LangKey::MakeTooMuch);
        case Baozhu: return !bar.toolBaozhu->IsFull() || Refuse(LangKey::MakeTooMuch);
        case Arrow:
            // Ownership comes first because arrows are counted on toolGong itself; its IsFull is
            // what then limits them.
            if (!bar.toolGong->IsOwned()) return Refuse(ImageMsg::NeedGong);
            return !bar.toolGong->IsFull() || Refuse(LangKey::MakeTooMuch);
        default: return true;
    }
}

bool CheckPlace(BuildThing thing) {
    const engine::Vec3 here = PeoplePlayer::instance->Position();
    const std::optional<Zone>& noHouse = Level::Rules().noFamilyHouse;
    if (thing == FamilyHouse && noHouse && noHouse->Contains(here)) {
        return RefusePlace(LangKey::ThisHomeIsNotGoodHere);
    }
    // These three need both an uncrowded spot and a zone of their own. WannengTrap is only held to
    // the crowding limit, and other recipes leave before either test.
    const bool hasZones = thing == HeliTrap || thing == SnowTrap || thing == LudouGrassTrap;
    if (!hasZones && thing != WannengTrap) return true;

    const PlaceManager& place = *PlaceManager::instance;
    const auto isNear = [here](const auto& trap) { return engine::Distance(trap.second, here) < kTrapCrowdDistance; };
    if (std::ranges::count_if(place.Traps(), isNear) > kMostTrapsAround) return Refuse(LangKey::TooManyTrapsHere);
    if (!hasZones) return true;

    // A place without a definition, or one that lists no zone for this trap, counts as outside and
    // refuses it. The order matters: at() is reached only once contains() has found the trap.
    const bool inZone = place.Definition() && place.Definition()->ListTrapZone().contains(thing) &&
                        InAnyZone(place.Definition()->ListTrapZone().at(thing), here);
    return inZone || RefusePlace(LangKey::ThisTrapIsNotGoodHere);
}

bool CheckMeans(const BuildDetail& detail) {
    // Materials are reported before stats, and all the missing ones together. Of the stats only
    // one is named, and whatever is neither ShiwuChange nor WaterChange is shown as LoseTili.
    if (const WupingCounts missing = detail.MissingMaterials(); !missing.empty()) {
        LookDetailNewManager::instance->NeedWuping(missing);
        return false;
    }
    const auto stat = detail.MissingStat();
    if (!stat) return true;
    if (*stat == TinengChange::ShiwuChange) return Refuse(ImageMsg::LoseShiwu);
    return Refuse(*stat == TinengChange::WaterChange ? ImageMsg::LoseWater : ImageMsg::LoseTili);
}

bool CheckTool(const BuildEnity& recipe) {
    // Each tool that ToolOf can return needs a row here, because the refusal picks its image from
    // this table.
    constexpr SmallTable<BuildThing, ImageMsg, 4> kLacking{{StoneAx, ImageMsg::NeedStoneAx},
                                                           {StoneKnife, ImageMsg::NeedStoneKnife},
                                                           {BoneNeedle, ImageMsg::NeedBoneNeedle},
                                                           {Fire, ImageMsg::NeedFire}};
    const auto tool = Materials::ToolOf(recipe);
    return !tool || Materials::HasTool(*tool) || Refuse(kLacking.at(*tool));
}

/// The partner stands near enough to be counting on the same logs, stones or snow.
bool SharesFloorThings(const BuildEnity& recipe) {
    const auto& needs = recipe.needCailiao;
    const float distance = PeoplePlayer::instance->GetNpcDistance();
    // Both ends are exclusive: a distance of exactly 0 or 20 does not count as near.
    return (needs.contains(Wuping::FloorTree) || needs.contains(Wuping::FloorStone) ||
            needs.contains(Wuping::FloorSnow)) &&
           0 < distance && distance < kPartnerSharesFloorDistance;
}

void WieldTool(const BuildEnity& recipe) {
    constexpr SmallTable<BuildThing, DefaultTool, 3> kInHand{
        {StoneAx, DefaultTool::Ax}, {StoneKnife, DefaultTool::Knife}, {BoneNeedle, DefaultTool::Needle}};
    const auto tool = Materials::ToolOf(recipe);
    // Fire counts as a tool in CheckTool but has no row in kInHand, so a recipe that needs only a
    // fire leaves here with no wear and nothing put in the hand.
    if (!tool || !kInHand.contains(*tool)) return;
    DurableTool(*tool)->CutStone(kWearPerBuild);
    PeoplePlayer::instance->ShowDefaultTool(kInHand.at(*tool));
}

}  // namespace

void BuildManager::StartBuild() {
    // Nothing starts while game time stands still, or before a recipe has been shown.
    if (engine::Time::Scale() == 0 || !buildInfo) return;
    const PeoplePlayer& player = *PeoplePlayer::instance;
    const auto camp = player.Around().Camp();
    // SureBuildThing is reached only after every check has passed, so a refused build never gets
    // to the bag.
    const bool starts = CheckCanBuild() && HandWupingManager::instance->SureBuildThing(*buildInfo, camp);
    // The view closes whether or not the build starts, but only after the checks, since CheckMeans
    // asks the detail view what is missing. buildInfo is read again below, so closing must leave
    // it set.
    CloseBigMenuBox();
    if (!starts) return;

    const auto path = BuildUtil::GetPrefabName(buildInfo->buildThing);
    const bool locksFloor = SharesFloorThings(*buildInfo);
    // Online, a build that touches a camp or shared floor things asks for its locks first, and is
    // not started here. For a recipe with FloorTree and no camp, a partner 12 units away leads to
    // the lock, while one 25 units away lets the build start at once.
    if (OnlineConstants::IsOnline() && (camp || locksFloor)) {
        // Both empty strings stand for "none": no camp near the player, or a recipe without a
        // template.
        OnlineWupingManager::instance->SetSyncBuildTag(camp ? camp->nameTag : "", OnlineConstants::OnlineType,
                                                       path.value_or(""), locksFloor);
    } else {
        SyncBuildThing(path);
    }
}

bool BuildManager::CheckCanBuild() const {
    const BuildThing thing = buildInfo->buildThing;
    // The chain stops at the first failure, so later checks add no second message. It reads
    // buildInfo without a test, which StartBuild has made beforehand.
    return CheckWeather(thing) && Yield::CheckRoom(buildInfo->needPackageNum) && CheckStillWanted(thing) &&
           CheckPlace(thing) && CheckMeans(*buildDetail) && CheckTool(*buildInfo);
}

void BuildManager::SyncBuildThing(std::optional<std::string_view> path) {
    // A recipe without a template has no ghost to place and is made on the spot.
    if (!path) return MakeInPlace();
    PeoplePlayer::instance->ToReadyBuild(engine::Instantiate(*path));
    ActionManager::instance->Build();
    // Two optionals are compared here. Since path holds a value by now, a missing GreenHouse name
    // cannot match it.
    if (Training::IsOn() && path == BuildUtil::GetPrefabName(GreenHouse)) {
        LookTextManager::instance->ShowLookTextWithTime(LangKey::ItCanMoveWhenBuilding, kAdviceSeconds);
    }
}

void BuildManager::MakeInPlace() {
    // SyncBuildThing can also be called from outside, without StartBuild's test, so the recipe is
    // tested again.
    if (!buildInfo) return;
    PeoplePlayer& player = *PeoplePlayer::instance;
    WieldTool(*buildInfo);
    HandWupingManager::instance->StartBuildThing();
    player.ReadyStayBuild(buildInfo->buildThing);
    player.Sounds().PlayCaijiAudio();

    const Wuping* result = Constants::stayBuildMap.Find(buildInfo->buildThing);
    // Showing the dish at the fire is an extra: if the recipe needs no fire, none is near, or the
    // result is unmapped or not a cooked food, the build goes on without it.
    if (buildInfo->needFire && player.Around().Fire() && result && Constants::cookFoodTypeMap.contains(*result)) {
        player.Around().Fire()->ShowCookThing(*result);
    }
}

void BuildManager::RemoveSyncBuildTag(engine::Ref<BaseYingdiWupi> yingdi) {
    if (!OnlineConstants::IsOnline()) return;
    if (yingdi) yingdi->RemoveSyncNameTag();
    // The floor lock is released whether or not this build asked for it, so a caller need not
    // remember which locks were taken.
    OnlineWupingManager::instance->RemoveSyncCaijiTag(kFloorLockTag, OnlineConstants::OnlineType);
}
