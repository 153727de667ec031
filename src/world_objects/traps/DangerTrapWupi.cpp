/*
 * Runs a trap that holds one predator through capture, struggle, and death or escape. The jaws
 * call SetCatchingAnimal(); OnFrame() then lets the animal struggle every few seconds until it
 * escapes or dies, and a carcass waits until the player takes it out. `hasCatch`, `isBorken` and
 * `isUpdateDanger` decide what is shown and offered. The game that acts sends a short text through
 * TellPartner(), which ChangeYingdiThings() applies on the other side without answering.
 */
#include "world_objects/traps/DangerTrapWupi.h"

#include <fmt/format.h>

#include "account/AccountUtil.h"
#include "animals/BaseAI.h"
#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/LookTextManager.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/throwing/ThrowManager.h"
#include "player/voice/BrannocTalkManager.h"
#include "world_objects/Yield.h"
#include "world_objects/placing/Materials.h"
#include "world_objects/traps/Carcass.h"

namespace {

// Days by which the trap ages.
constexpr int kEscapeDays = 12, kWoundDays = 2, kDeathDays = 7;

// The `isEnd` of its record.
constexpr int kSavedWithCarcass = 1, kSavedBroken = 2;

constexpr int kTusksToUpgrade = 4;
/// The first that the player holds enough of is used.
constexpr std::pair<Wuping, int> kFursToUpgrade[] = {
    {Wuping::SkinBad, 10}, {Wuping::SkinGood, 1}, {Wuping::SkinWolf, 1}, {Wuping::SkinEyu, 1}, {Wuping::SkinBeer, 1}};
constexpr Phrase kNeedTusks{"我需要4颗獠牙", "我需要4顆獠牙", "I need 4 tusks"};
constexpr Phrase kNeedFur{"我需要十张劣质毛皮或者一张优质毛皮。", "我需要十張劣質毛皮或者一張優質毛皮。",
                          "I need ten bad furs or one good fur."};
constexpr float kRemarkSeconds = 3;

constexpr std::string_view kUpgraded = "UpdateDangerTrap", kCarcassTaken = "GetCatchDangerAnimal",
                           kBroke = "BrokenTheTrap", kEscaped = "RunAway";

WupingCounts Salvage() {
    return {{Wuping::Shiban, 3}, {Wuping::FireWood, 5}, {Wuping::Tengtiao, 3}};
}

void Say(const Phrase& remark) {
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(remark), kRemarkSeconds);
}

}  // namespace

void DangerTrapWupi::Bind(engine::Fields& field) {
    PlacedWupi::Bind(field);
    field("lifeMax", lifeMax);
    field("trapNormal", trapNormal);
    field("trapBefore", trapBefore);
    field("trapAfter", trapAfter);
    field("trapBroken", trapBroken);
    field("dangerUpdate", dangerUpdate);
    field("peopleOutObj", peopleOutObj);
    field("animalTarget", animalTarget);
    field("updateTrapBtn", updateTrapBtn);
    field("brokenBtn", brokenBtn);
    field("explodeSystem", explodeSystem);
    field("audioBrokenSource", audioBrokenSource);
    field.State("hasCatch", hasCatch);
    field.State("isBorken", isBorken);
    field.State("isUpdateDanger", isUpdateDanger);
}

void DangerTrapWupi::OnFrame() {
    if (!buildFinished) return;
    // `caughtHere` tells a lost animal from none at all: `animalAi` may already read as none while
    // the trap still looks full. In the partner's game it stays false, so the struggle runs only
    // where the animal was caught.
    if (caughtHere && !(animalAi && animalAi->IsRunning() && animalAi->IsInDangerTrap())) ForgetAnimal();
    if (hasCatch == Holding::Alive && caughtHere) {
        dangerCheckTime -= engine::Time::Delta();
        if (dangerCheckTime < 0) Struggle();
    }
    // BrokenTheTrap() leaves a worn-out trap alone while it holds something, so it breaks at a
    // later check, once it is empty. The second player waits for the message instead.
    if (!OnlineConstants::IsSecondPlayer() && wear.NewDay() && IsWornOut()) BrokenTheTrap();
}

void DangerTrapWupi::SureToPut() {
    wear.Begin();
    PlaceManager::instance->TrapSet(Owner().Id(), Position());
    PlacedWupi::SureToPut();
}

void DangerTrapWupi::OnLeaving() {
    PlaceManager::instance->TrapGone(Owner().Id());
}

bool DangerTrapWupi::SetCatchingAnimal(BaseAI& animal) {
    if (!animal.CanBeTrapped()) return false;
    animalAi = animal;
    caughtHere = true;
    SetHolding(Holding::Alive);
    return true;
}

// Clears both the reference and `caughtHere`, or OnFrame() would take the trap for one that lost
// its animal. The result may be none, as after a restore.
engine::Ref<BaseAI> DangerTrapWupi::ReleaseAnimal() {
    caughtHere = false;
    return std::exchange(animalAi, nullptr);
}

// Its home was streamed out, and may by now be another animal's. A carcass stays, as it does over a save.
void DangerTrapWupi::ForgetAnimal() {
    ReleaseAnimal();
    if (hasCatch == Holding::Dead) return ShowCarcass();
    SetHolding(Holding::Nothing);
    TellHolding();
}

void DangerTrapWupi::ShowCarcass() {
    animalTarget->sprite = BuildUtil::GetWupingSprite(catchAnimal);
}

void DangerTrapWupi::TellHolding() const {
    TellPartner(fmt::format("{}|{}", wear.lastPutDay, static_cast<int>(hasCatch)));
}

// In percent. It fights hardest with the player close by.
float DangerTrapWupi::EscapeChance() const {
    const float distance = engine::Distance(Position(), PeoplePlayer::instance->Position());
    // At a distance of 2.5 a plain trap gives 40 and an upgraded one 27; from 3 on both give 20,
    // so the upgrade lowers the chance only while the player is near.
    if (distance < 2) return isUpdateDanger ? 34 : 50;
    if (distance < 3) return isUpdateDanger ? 27.000002f : 40;
    return 20;
}

void DangerTrapWupi::Struggle() {
    dangerCheckTime = kSecondsPerTry;
    // An animal without strength can't escape, not even from a worn-out trap, and is wounded
    // instead. One with strength gets out on a lucky roll, or for certain once the trap is worn
    // out.
    if (animalAi->TrapStrength() > 0 && (engine::Random::Range(0.f, 100.f) < EscapeChance() || IsWornOut())) {
        LetEscape();
    } else {
        Wound();
    }
}

void DangerTrapWupi::LetEscape() {
    // Order matters: BurstOpen() empties the trap first, since BrokenTheTrap() does nothing while
    // it holds something, and the 12 days of damage are counted before IsWornOut() is asked.
    BurstOpen();
    wear.Damage(kEscapeDays);
    if (IsWornOut()) BrokenTheTrap();
    ReleaseAnimal()->BrokenTheTrap();
    TellPartner(fmt::format("{}|{}", wear.lastPutDay, kEscaped));
}

void DangerTrapWupi::BurstOpen() {
    explodeSystem->Play();
    SoundUtil::Play(audioBrokenSource);
    SetHolding(Holding::Nothing);
}

void DangerTrapWupi::Wound() {
    ThrowManager::instance->ShowAnimalBloods(animalAi->Position());
    wear.Damage(kWoundDays);
    if (animalAi->WoundInTrap(isUpdateDanger ? 2 : 1)) Kill();
    // After a kill this sends "day|2" behind the longer message of Kill(). FollowStruggle() then
    // finds no third or fourth part and keeps the carcass and home tag it already has.
    TellHolding();
}

// Together with the 2 days of the last wound, a death costs the trap 2 + 7 = 9 days, and it uses
// up the upgrade. The carcass kind is read before the animal is killed. `animalAi` stays set, so
// RemoveCarcass() can hide the body later.
void DangerTrapWupi::Kill() {
    wear.Damage(kDeathDays);
    catchAnimal = animalAi->Carcass();
    SetHolding(Holding::Dead);
    SetUpgraded(false);
    animalAi->KillTheDangerAnimal();
    if (!Level::Rules().lesson) {
        PlaceManager::instance->AddRankingParam(RankingParam::HuntRanking, AccountUtil::GetHuntAnimalNum(catchAnimal));
    }
    TellPartner(fmt::format("{}|{}|{}|{}", wear.lastPutDay, static_cast<int>(hasCatch), engine::NameOf(catchAnimal),
                            animalAi->HomeTag()));
}

void DangerTrapWupi::BrokenTheTrap() {
    if (hasCatch != Holding::Nothing || isBorken) return;
    ShowBroken();
    TellPartner(kBroke);
}

void DangerTrapWupi::ShowBroken() {
    isBorken = true;
    trapNormal->SetActive(false);
    trapBroken->SetActive(true);
    OnPlayerExit();
}

void DangerTrapWupi::SetHolding(Holding value) {
    hasCatch = value;
    const bool closed = hasCatch != Holding::Nothing;
    trapBefore->SetActive(!closed);
    trapAfter->SetActive(closed);
    peopleOutObj->SetActive(closed);
}

void DangerTrapWupi::SetUpgraded(bool value) {
    isUpdateDanger = value;
    dangerUpdate->SetActive(value);
}

void DangerTrapWupi::UpdateDangerTrap() {
    updateTrapBtn->SetActive(false);
    if (isBorken || hasCatch == Holding::Dead || isUpdateDanger) return;

    const HandWupingManager& bag = *HandWupingManager::instance;
    if (bag.GetHandThingNum(Wuping::Teeth) < kTusksToUpgrade) return Say(kNeedTusks);
    // Table order decides what is paid: with ten bad furs and a good one the bad ones go, with
    // nine bad ones and a wolf skin the wolf skin goes. Both checks come before Pay(), so a
    // refusal costs nothing.
    const auto fur = std::ranges::find_if(
        kFursToUpgrade, [&](const auto& option) { return bag.GetHandThingNum(option.first) >= option.second; });
    if (fur == std::end(kFursToUpgrade)) return Say(kNeedFur);

    Materials::Pay({{Wuping::Teeth, kTusksToUpgrade}, *fur});
    SetUpgraded(true);
    TellPartner(kUpgraded);
}

void DangerTrapWupi::GetCatchDangerAnimal() {
    DoShared(Doing::Pick);
}

void DangerTrapWupi::SyncDoingPick() {
    RemoveSyncNameTag();
    ShowButtons(false);
    if (hasCatch != Holding::Dead || !Constants::floorAnimal.contains(catchAnimal)) return;

    BrannocTalkManager::instance->BrannocTalk(BrannocTalkType::TrapCatchAnimal);
    // Handed out before RemoveCarcass() opens the trap. The partner answers kCarcassTaken with
    // RemoveCarcass() alone, so the carcass is given and counted only once.
    HandOutCarcass(catchAnimal, Position());
    RemoveCarcass();
    TellPartner(kCarcassTaken);
    PrefsUtil::AddTrapAnimalDieCount(GameData::gameLevel);
}

void DangerTrapWupi::RemoveCarcass() {
    SetHolding(Holding::Nothing);
    ShowButtons(false);
    animalTarget->sprite = {};
    // The body is either the animal caught here or the partner's copy, found below by its home
    // tag. After a restore there may be only the sprite.
    if (const auto held = ReleaseAnimal()) held->BeHidden();

    const auto& partnersAnimals = OnlineWupingManager::instance->animalWupings;
    const auto copy = partnersAnimals.find(std::exchange(onlineAnimalCatchTag, ""));
    if (copy != partnersAnimals.end() && copy->second) copy->second->BeHidden();
}

void DangerTrapWupi::HuishouBrokenTrap() {
    // Needs room for 3 + 5 + 3 = 11 units before anything is recycled.
    if (Yield::CheckRoom(Yield::Total(Salvage()))) DoShared(Doing::Fenjie);
}

void DangerTrapWupi::SyncDoingFenjie() {
    Recycle(Salvage());
}

void DangerTrapWupi::OnPlayerEnter() {
    if (PeoplePlayer::instance->Mind().IsChased()) return;
    if (isBorken) {
        brokenBtn->SetActive(true);
    } else if (hasCatch == Holding::Dead) {
        ShowButtons(true);
    } else {
        updateTrapBtn->SetActive(!isUpdateDanger);
    }
}

void DangerTrapWupi::OnPlayerExit() {
    ShowButtons(false);
    brokenBtn->SetActive(false);
    updateTrapBtn->SetActive(false);
}

void DangerTrapWupi::ChangeYingdiThings(std::string_view command) {
    if (command == kUpgraded) return SetUpgraded(true);
    if (command == kCarcassTaken) return RemoveCarcass();
    if (command == kBroke) return ShowBroken();
    FollowStruggle(command);
}

// Reads "day|RunAway", "day|holding" and the longer form of a death. Text without a number in
// front or without a second part is ignored, and a holding outside 0 to 2 changes nothing but the
// day.
void DangerTrapWupi::FollowStruggle(std::string_view command) {
    const auto parts = engine::Split(command, "|");
    const auto day = engine::ParseInt(parts[0]);
    if (!day || parts.size() < 2) return;
    wear.SetPutDay(*day);
    if (parts[1] == kEscaped) return BurstOpen();

    const int holding = engine::ParseInt(parts[1]).value_or(-1);
    if (holding < 0 || holding > static_cast<int>(Holding::Dead)) return;
    SetHolding(static_cast<Holding>(holding));
    if (hasCatch == Holding::Dead) SetUpgraded(false);
    if (parts.size() > 2) catchAnimal = engine::ParseEnum<Wuping>(parts[2]).value_or(catchAnimal);
    if (parts.size() > 3) onlineAnimalCatchTag = parts[3];
}

// A living animal isn't recorded: the trap comes back empty, with its upgrade if it had one.
// Broken takes precedence over the rest.
void DangerTrapWupi::Save(PlaceSave& record) const {
    wear.Write(record);
    if (isBorken) {
        record.isEnd = kSavedBroken;
    } else if (hasCatch == Holding::Dead) {
        record.isEnd = kSavedWithCarcass;
        record.saveData = engine::NameOf(catchAnimal);
    } else if (isUpdateDanger) {
        record.saveData = "1";
    }
}

// `caughtHere` stays false for a restored carcass, so OnFrame() doesn't look for an animal. If the
// carcass name can't be read, the trap comes back empty.
void DangerTrapWupi::Restore(const PlaceSave& record) {
    wear = Wear::From(record);
    PlaceManager::instance->TrapSet(Owner().Id(), Position());
    const auto carcass = engine::ParseEnum<Wuping>(record.saveData);
    if (record.isEnd == kSavedBroken) {
        ShowBroken();
    } else if (record.isEnd == kSavedWithCarcass && carcass) {
        catchAnimal = *carcass;
        ShowCarcass();
        SetHolding(Holding::Dead);
    } else {
        SetUpgraded(record.saveData == "1");
    }
}
