/*
 * Burns a fire down and shows it at the size that its remaining seconds allow. lifeTime is the
 * measure, and ScaleFor turns it into the fireScale that flames, sound and fire point follow.
 * Burning, added wood, predators and a skipped night change lifeTime; SetFireScale then tells the
 * partner and applies the size, while ApplyScale changes it on this side alone. The second
 * player's fire does not choose sizes from its own clock in OnFrame, but takes them through
 * ChangeYingdiThings. A fire that is out stays out, though its shelter, kept in isUpdateFire,
 * remains and can still be taken down.
 */
#include "world_objects/fire/FireWupi.h"

#include <fmt/format.h>

#include "animals/family/SefraManager.h"
#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "hud/GMManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "level/DayManager.h"
#include "level/LevelRules.h"
#include "level/WeatherManager.h"
#include "online/OnlineBoardManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/vitals/HealthManager.h"
#include "progress/HideTaskManager.h"
#include "progress/TaskManager.h"
#include "world_objects/Yield.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/fire/FireCicleEnity.h"
#include "world_objects/fire/FireManager.h"
#include "world_objects/placing/Materials.h"
#include "world_objects/placing/Predators.h"
#include "world_objects/placing/Training.h"

namespace {

// Seconds of burning.
constexpr float kBigAbove = 300, kMiddleAbove = 200;
constexpr float kShopBonus = 60, kWoodInDanger = 60, kLostToPredator = 100, kLeftAfterNight = 30, kWarningAt = 100;

constexpr float kFlamesDistance = 10, kDistanceCheckSeconds = 2, kWarningSeconds = 2.5f;
constexpr float kStaminaForShelter = 20, kShelterCost = 15;
constexpr int kRoomForShelter = 6;
constexpr float kPlainDishScale = 0.5f;
constexpr engine::Color kSignalSmoke{0, 0, 0, 0.2f};
constexpr std::string_view kShelterCommand = "UpdateFire";

// The bounds belong to the smaller size: 301 seconds is big, 300 middle, 200 small and 0 out.
float ScaleFor(float lifeTime) {
    if (lifeTime > kBigAbove) return FireWupi::kBig;
    if (lifeTime > kMiddleAbove) return FireWupi::kMiddle;
    return lifeTime > 0 ? FireWupi::kSmall : FireWupi::kOut;
}

Wuping ShelterLeaf() {
    return Level::Rules().shelterLeaf;
}

bool CanHostOnline() {
    return !OnlineConstants::IsOnline() && OnlineConstants::CanOnline && !Training::IsOn();
}

}  // namespace

void FireWupi::Flames::Bind(engine::Fields& field) {
    field("look", look);
    field("flameSize", flameSize);
    field("sparkSize", sparkSize);
    field("glowSize", glowSize);
    field("smokeSize", smokeSize);
    field("flameLife", flameLife);
    field("volume", volume);
}

void FireWupi::Bind(engine::Fields& field) {
    PlacedWupi::Bind(field);
    field("sizes", sizes);
    field("fireNoObj", fireNoObj);
    field("fireHidden", fireHidden);
    field("fireObj", fireObj);
    field("mainFx", mainFx);
    field("sparkFx", sparkFx);
    field("glowFx", glowFx);
    field("smokeFx", smokeFx);
    field("audioSource", audioSource);
    field("otherButtons", otherButtons);
    field("onlineBtn", onlineBtn);
    field("hideFireBtn", hideFireBtn);
    field("addWoodBtn", addWoodBtn);
    field("cookThingObj", cookThingObj);
    field("cookBigFirePos", cookBigFirePos);
    field("cookSmallFirePos", cookSmallFirePos);
    field("showTimeObject", showTimeObject);
    field("fireCicleEnity", fireCicleEnity);
    field("sitPoint", sitPoint);
    field("player2Point", player2Point);
    field.State("lifeTime", lifeTime);
    field.State("fireScale", fireScale);
    field.State("isUpdateFire", isUpdateFire);
}

void FireWupi::OnCreate() {
    PlacedWupi::OnCreate();
    // Training fires skip the shop's bonus and the clock, and OnFrame does not burn them down.
    if (Training::IsOn()) return;
    // The bonus has to reach lifeTimeMax before lifeTime is filled from it.
    if (PrefsUtil::GetShopThingStatus(ShopThing::FireTimeAdd60) > 0) lifeTimeMax += kShopBonus;
    lifeTime = lifeTimeMax;
    showsTime = PrefsUtil::GetShopThingStatus(ShopThing::ShowFireTime) > 0 && !OnlineConstants::IsSecondPlayer();
    showTimeObject->Owner().SetActive(showsTime);
}

void FireWupi::OnFrame() {
    if (!buildFinished || fireScale == kOut) return;
    if (!Training::IsOn() && lifeTime > 0) {
        // Under a shelter a second costs one second. In the open it costs as many as the weather's
        // level, so a level of 2 burns the fire twice as fast.
        lifeTime -= (isUpdateFire ? 1 : WeatherManager::instance->level) * engine::Time::Delta();
    }
    if (lifeTime > 0) CheckPlayerDistance();
    // Acts only when the size differs, so the partner hears of each change once and not in every
    // frame. At 0 seconds this puts the fire out, and the test at the top then ends its frames.
    if (!OnlineConstants::IsSecondPlayer() && ScaleFor(lifeTime) != fireScale) SetFireScale(ScaleFor(lifeTime));
}

void FireWupi::CheckPlayerDistance() {
    checkPeopleTime -= engine::Time::Delta();
    if (checkPeopleTime > 0) return;
    checkPeopleTime = kDistanceCheckSeconds;

    // Whether the flames are shown doubles as the memory of the last check, so the clock and the
    // warning go by where the player was then.
    const bool wasNear = fireObj->IsActiveSelf();
    fireObj->SetActive(engine::Distance(Position(), PeoplePlayer::instance->Position()) <= kFlamesDistance);
    if (!showsTime) return;
    if (wasNear) {
        const int seconds = static_cast<int>(lifeTime);
        showTimeObject->text = fmt::format("{}:{}", seconds / 60, seconds % 60);
    } else if (kWarningAt - kDistanceCheckSeconds < lifeTime && lifeTime <= kWarningAt) {
        // The window runs from just above 98 to 100 seconds, as wide as the pause between checks.
        // When the fire loses at least a second per second, no two checks fall inside and the
        // warning is not repeated.
        GMManager::instance->ShowText(LangUtil::GetValue(LangKey::TheFireWillBeNone), kWarningSeconds);
    }
}

void FireWupi::OnCollisionEnter(engine::Collider& other) {
    if (!buildFinished || lifeTime <= kMiddleAbove || OnlineConstants::IsSecondPlayer()) return;
    const auto predator = Predators::Of(other);
    if (!predator) return;
    engine::InstantiateAt("Prefab/Build/FireBaozhaObj", Position());
    Predators::Repel(*predator, 1, Position());
    // More than 200 seconds were needed to get here, so over 100 are left and the blast cannot put
    // the fire out. OnFrame picks the smaller size.
    lifeTime -= kLostToPredator;
}

void FireWupi::FinishToBuild() {
    PlacedWupi::FinishToBuild();
    // The player who built the fire may already be inside its circle and would not trigger an
    // entry.
    fireCicleEnity->EnterFireCircle();
    TrainManager::Report(TrainStep::BuildFire);
    AdvanceQuests();
}

void FireWupi::AdvanceQuests() {
    constexpr int kFirstBeaconStage = 8, kSecondBeaconStage = 14, kGourdFireStage = 8;
    if (Level::HasQuest(HideTask::GaoshanStones)) {
        HideTaskManager& quests = *HideTaskManager::instance;
        // Read once, so a step taken by one of the checks below cannot set off the other in the
        // same call.
        const int stage = quests.GetTaskEnd(HideTask::GaoshanStones);
        if (stage == kSecondBeaconStage) quests.CheckGaoshanFirePut2(this);
        if (stage == kFirstBeaconStage) quests.CheckGaoshanFirePut1(this);
    } else if (Level::HasQuest(HideTask::SevenHulu)) {
        HideTaskManager& quests = *HideTaskManager::instance;
        if (quests.GetTaskEnd(HideTask::SevenHulu) == kGourdFireStage) quests.HuluTryDoing();
    }
}

void FireWupi::OnStanding() {
    ScareOffPrey();
    FireManager::instance->AddNewFire(this);
    // The fire point has to exist before ApplyScale, which changes its scale under the same tag.
    DayManager::instance->BuildFirePoint(Owner(), nameTag);
    fireObj->SetActive(true);
    SoundUtil::PlayLoop(audioSource);
    // Uses the seconds the fire has by now. A burnt-out fire goes out again here, which also stops
    // the loop started just before.
    ApplyScale(ScaleFor(lifeTime));
}

void FireWupi::OnLeaving() {
    DayManager::instance->RemoveFirePoint(nameTag);
}

std::optional<PlaceSave> FireWupi::GetPlaceSave() {
    // A burnt-out fire is worth saving only for the shelter that still stands over it.
    if (lifeTime <= 0 && !isUpdateFire) return std::nullopt;
    return PlacedWupi::GetPlaceSave();
}

void FireWupi::Save(PlaceSave& record) const {
    // Gives text such as 250,1. The flag is written as 1 or 0, and Restore compares it with 1.
    record.saveData = fmt::format("{},{:d}", engine::FormatFloat(lifeTime), isUpdateFire);
}

void FireWupi::Restore(const PlaceSave& record) {
    constexpr float kLongestBurn = 1e6f;
    const auto parts = engine::Split(record.saveData, ",");
    // A record with fewer than two parts leaves the fire as it is, and seconds that cannot be read
    // leave lifeTime alone.
    if (parts.size() < 2) return;
    lifeTime = std::min(engine::ParseFloat(parts[0]).value_or(lifeTime), kLongestBurn);
    if (parts[1] == "1") PutUpShelter();
}

void FireWupi::ChangeYingdiThings(std::string_view command) {
    // PutUpShelter sends nothing, so the partner's own news is not echoed back.
    if (command == kShelterCommand) return PutUpShelter();
    const auto scale = engine::ParseFloat(command);
    // A size that crossed with the news of its going out must not bring a fire back.
    if (!scale || fireScale == kOut) return;
    // The partner sends a size and not seconds, so the longest time of that size is assumed.
    // Middle becomes 300 and small 200, which ScaleFor turns back into the same sizes.
    lifeTime = *scale == kBig ? lifeTimeMax : *scale == kMiddle ? kBigAbove : *scale == kSmall ? kMiddleAbove : 0;
    ApplyScale(ScaleFor(lifeTime));
}

void FireWupi::SetFireScale(float scale) {
    TellPartner(engine::FormatFloat(scale));
    // The sound belongs to this path, so a fire that is restored burnt out or put out by the
    // partner's news does not play it here.
    if (scale == kOut) PlaySound("fireOut");
    ApplyScale(scale);
}

void FireWupi::ApplyScale(float scale) {
    fireScale = scale;
    // All looks are hidden first, so at most one is seen, and none once the fire is out.
    for (const Flames& size : sizes) size.look->SetActive(false);
    if (scale == kOut) return GoOut();
    DayManager::instance->ChangeFireScale(nameTag, scale);
    // The sizes must be listed from big to small for this index to fit.
    ShowFlames(sizes[scale == kBig ? 0 : scale == kMiddle ? 1 : 2]);
}

void FireWupi::ShowFlames(const Flames& flames) {
    flames.look->SetActive(true);
    mainFx->size = flames.flameSize;
    mainFx->life = engine::Vec2(flames.flameLife);
    sparkFx->size = flames.sparkSize;
    glowFx->size = flames.glowSize;
    smokeFx->size = flames.smokeSize;
    audioSource->volume = flames.volume;
}

void FireWupi::GoOut() {
    // The icons are counted again only if this was the player's fire.
    if (PeoplePlayer::instance->Around().LeavesFire(this)) {
        BuildManager::instance->ReCountCailiaoIconsByKnife();
    }
    SefraManager::instance->RemoveSefraLastFire(Owner().Id());
    DayManager::instance->RemoveFirePoint(nameTag);

    showTimeObject->Owner().SetActive(false);
    fireObj->SetActive(false);
    for (const auto& sprite : allSprites) sprite->Owner().SetActive(false);
    fireNoObj->SetActive(true);
    HideCookThing();
    // The shelter's button needs the trigger.
    SetCollidersEnabled(false, isUpdateFire);
    OnPlayerExit();
    SoundUtil::Stop(audioSource);
}

void FireWupi::ToBigFire() {
    if (fireScale == kBig) return LookTextManager::instance->ShowLookText(LangKey::FireIsBig);
    // Payment is the last test, so no wood is taken for a fire that is already out.
    if (fireScale == kOut || !Materials::Pay({{Wuping::FireWood, 1}})) return;

    if (PeoplePlayer::instance->Mind().IsChased()) {
        // During a chase the wood adds 60 seconds instead of a whole size: 190 becomes 250, and
        // OnFrame then makes the small fire a middle one.
        lifeTime += kWoodInDanger;
    } else {
        RaiseOneSize();
    }
    PlaySound("fireFeed");
    TaskManager::instance->CheckAddFireWood(1);
    PeoplePlayer::instance->Around().NearFire(this);
}

void FireWupi::RaiseOneSize() {
    if (fireScale != kMiddle && fireScale != kSmall) return;
    // A small fire gets 300 seconds, the most a middle one can have, and a middle fire gets the
    // full time. The size is then taken from the seconds, so the two agree.
    lifeTime = fireScale == kMiddle ? lifeTimeMax : kBigAbove;
    SetFireScale(ScaleFor(lifeTime));
}

void FireWupi::FastPlayFire(float seconds) {
    if (lifeTime <= 0) return;
    // A burning fire outlasts the night with at least 30 seconds: skipping 300 takes 350 to 50,
    // but 150 to 30.
    lifeTime = std::max(lifeTime - seconds, kLeftAfterNight);
    SetFireScale(ScaleFor(lifeTime));
}

void FireWupi::UpdateFire() {
    if (isUpdateFire) return LookTextManager::instance->ShowLookText(LangKey::IHaveOne);
    if (HealthManager::instance->myTiliNum < kStaminaForShelter) {
        return LookImageManager::instance->ShowLookImage(ImageMsg::LoseTili);
    }
    // Comes after the other tests, so a refusal costs no materials.
    if (!Materials::Pay({{Wuping::HardLittleWood, 2}, {ShelterLeaf(), 4}})) return;

    HealthManager::instance->CostTineng(TinengChange::TiliChange, kShelterCost);
    PutUpShelter();
    TaskManager::instance->CheckBuildSomeThing(BuildThing::ProtectFire, 1);
    // Sent from here and not from PutUpShelter, which also runs for restored fires and for the
    // partner's news.
    TellPartner(kShelterCommand);
}

void FireWupi::PutUpShelter() {
    isUpdateFire = true;
    fireHidden->SetActive(true);
}

void FireWupi::ReGet() {
    // The room asked for matches what comes back, 4 leaves and 2 pieces of wood. Without a shelter
    // nothing happens.
    if (isUpdateFire && Yield::CheckRoom(kRoomForShelter)) {
        Recycle({{ShelterLeaf(), 4}, {Wuping::HardLittleWood, 2}});
    }
}

void FireWupi::OpenOnlineBoard() {
    onlineBtn->SetActive(false);
    // Tested again on the press, because the fire may have burnt out or the game gone online since
    // the button was shown.
    if (lifeTime > 0 && CanHostOnline()) OnlineBoardManager::instance->OpenOnlineBoard(player2Point->Position(), this);
}

void FireWupi::SmokeToBlack() {
    if (lifeTime > 0) smokeFx->color = kSignalSmoke;
}

void FireWupi::ShowCookThing(Wuping dish) {
    ShowButtons(false);
    const FoodParam* food = Constants::foodParam.Find(dish);
    cookThingObj->sprite = BuildUtil::GetWupingSprite(dish);
    engine::Object& shown = cookThingObj->Owner();
    shown.SetScale(food ? food->scale : kPlainDishScale);
    // The place is chosen once, by the size of the fire when the dish appears. The comparison
    // relies on kMiddle and kBig being larger than kSmall.
    shown.SetLocalPosition(fireScale >= kMiddle ? cookBigFirePos : cookSmallFirePos);
    shown.SetActive(true);
}

void FireWupi::HideCookThing() {
    cookThingObj->Owner().SetActive(false);
}

void FireWupi::OnPlayerEnter() {
    const PeoplePlayer& player = *PeoplePlayer::instance;
    if (!Training::Allows(TrainStep::TakeTorch)) return;
    if (Training::IsOn()) {
        addWoodBtn->SetActive(false);
        hideFireBtn->SetActive(false);
    }
    if (IsGoingToCook(player) || player.ifSleeping()) return;
    // A cold fire offers no cooking or wood, just the other buttons if a shelter stands.
    if (lifeTime <= 0) return otherButtons->SetActive(isUpdateFire);

    ShowButtons(true);
    onlineBtn->SetActive(CanHostOnline() && !Level::Rules().soloOnly && GameData::accountInfo);
}

// Hides everything whatever was shown, so GoOut can call it without knowing whether the player is
// near.
void FireWupi::OnPlayerExit() {
    ShowButtons(false);
    otherButtons->SetActive(false);
    onlineBtn->SetActive(false);
}

// FireCicleEnity asks this too, so neither the buttons nor the player's fire change while a
// cooking order is pending.
bool FireWupi::IsGoingToCook(const PeoplePlayer& player) {
    return player.Pending().Is(PendingAction::WalkToFire) || player.Pending().Is(PendingAction::Cook);
}
