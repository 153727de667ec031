/*
 * Gives a trap its daily chance of prey and handles bait, collecting and recycling. On the host
 * OnFrame() waits out `trapPutCdTime`, then calls ThinkCatchSomeThing() for the days missed, which
 * may break the trap, serve a quest or pick an animal from the level's tables. `catchThings` holds
 * the catch and `look` the state, with ShowThingsInTrap() and SetLook() keeping the scene in step.
 * Collecting empties the trap before the units are handed out. Changes go to the partner as text,
 * and ChangeYingdiThings() applies them there without answering.
 */
#include "world_objects/traps/PreyTrapWupi.h"

#include "account/AccountUtil.h"
#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "level/BasePlace.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/BrannocTalkManager.h"
#include "player/voice/PeopleSound.h"
#include "progress/TaskManager.h"
#include "world_objects/Yield.h"
#include "world_objects/placing/PlacedTexts.h"
#include "world_objects/placing/Training.h"
#include "world_objects/traps/Carcass.h"
#include "world_objects/traps/TrapKind.h"

namespace {

constexpr int kMostDaysCaughtUp = 3;
constexpr float kShyDistance = 15;
constexpr int kBigAnimalGapDays = 4, kMiddleAnimalGapDays = 1;
constexpr float kBaitingSeconds = 1;
constexpr float kPlainCatchScale = 0.7f;

// Percent.
constexpr float kBestChance = 50, kTwoUnitsAbove = 75, kSpringsEmptyAbove = 70;

constexpr std::string_view kBaited = "GiveYouer", kBaitGone = "YourNone", kSprangEmpty = "None",
                           kBroke = "BrokenTheTrap", kSetAgain = "NothingInTrap", kEmptied = "ClearCatchThing";

float RollPercent() {
    return engine::Random::Range(0.f, 100.f);
}

/// Larger animals are rationed over the whole level. Taking a turn uses it up.
bool TakeTurn(Wuping animal) {
    using enum PlaceManager::Ration;
    PlaceManager& place = *PlaceManager::instance;
    if (Constants::floorAnimal.contains(animal)) return place.TakeRationedTurn(BigAnimal, kBigAnimalGapDays);
    const LevelRules& rules = Level::Rules();
    // In lessons and gentle levels middle animals aren't rationed; animals in neither list never
    // are.
    if (!rules.lesson && !rules.gentle && Constants::middleAnimal.contains(animal)) {
        return place.TakeRationedTurn(MiddleAnimal, kMiddleAnimalGapDays);
    }
    return true;
}

void CountCatch(Wuping animal, int num) {
    if (const int* points = AccountUtil::rankingCatchNum.Find(animal); points && !Training::IsOn()) {
        PlaceManager::instance->AddRankingParam(RankingParam::CatchRanking, *points * num);
    }
    TaskManager::instance->CheckCatchThingByTrap(animal, num);
    // Big animals are laid on the ground instead of going into the bag, so they skip this check.
    if (!Constants::floorAnimal.contains(animal)) TaskManager::instance->CheckGetSomeThing(animal, num);
}

WupingCounts SalvageOf(const TrapKind& kind) {
    return {kind.salvage.begin(), kind.salvage.end()};
}

}  // namespace

void PreyTrapWupi::Bind(engine::Fields& field) {
    PlacedWupi::Bind(field);
    field("catchMax", catchMax);
    field("catchInWupings", catchInWupings);
    field("trapBefore", trapBefore);
    field.Optional("trapAfter", trapAfter);
    field.Optional("trapBroken", trapBroken);
    field("brokenBtn", brokenBtn);
    field("seedTrapBack", seedTrapBack);
    field("seedTrapFront", seedTrapFront);
    field.State("caught", CatchTotal());
    field.State("look", look);
    field.State("hasYouer", hasYouer);
}

void PreyTrapWupi::OnFrame() {
    if (!buildFinished || OnlineConstants::IsSecondPlayer()) return;
    if (trapPutCdTime > 0) {
        trapPutCdTime -= engine::Time::Delta();
        return;
    }
    // On day 12 with `checkPutDay` at 5, seven days were missed but only three tries are made. The
    // number is fixed before the loop because each pass works on `wear`.
    const int missedDays = std::min(HealthManager::instance->dayNum - wear.checkPutDay, kMostDaysCaughtUp);
    for (int day = 0; day < missedDays; ++day) ThinkCatchSomeThing();
}

void PreyTrapWupi::SetUp() {
    wear.Begin();
    PlaceManager::instance->TrapSet(Owner().Id(), Position());
}

void PreyTrapWupi::OnLeaving() {
    PlaceManager::instance->TrapGone(Owner().Id());
}

void PreyTrapWupi::ThinkCatchSomeThing() {
    wear.NewDay();
    // What it already held when the level was loaded is announced too.
    if (!std::exchange(firstShowTrapAnimal, true) && CatchTotal() > 0) willShowAnimal = true;
    // The sequence waits a frame before it reads `willShowAnimal`, so it sees what the rest of
    // this method decides. Several days caught up in one frame start several sequences, but the
    // first one clears the flag and only it reports.
    Start(ShowTrapAnimals());
    if (CatchTotal() >= catchMax || look != Look::Set || IsDisturbed()) return;

    // Only an empty trap with a broken look can break; one with a catch goes on, however old it
    // is. A quest's catch comes before the zone check, so it works outside the zones too.
    if (CatchTotal() == 0 && trapBroken && WearsOut()) {
        SetLook(Look::Broken);
        TellPartner(kBroke);
    } else if (!CatchForQuest() && !CheckTrapInWrongZone() && TryToCatch()) {
        willShowAnimal = !catchInWupings.empty();
    }
}

bool PreyTrapWupi::IsDisturbed() const {
    // Open buttons mean a player is at the trap, which stops a water trap too; the distance checks
    // are for the others.
    if (buttons->IsActiveSelf()) return true;
    if (inWater) return false;
    return engine::Distance(Position(), PeoplePlayer::instance->Position()) < kShyDistance || IsNearCamp();
}

bool PreyTrapWupi::IsNearCamp() const {
    return PlaceManager::instance->IsPreyScaredOffNear(Position(), kShyDistance);
}

bool PreyTrapWupi::CheckTrapInWrongZone() const {
    if (Training::IsOn()) return false;
    const auto& zones = PlaceManager::instance->Definition()->ListTrapZone();
    // A kind the level lists no zones for is in the wrong place everywhere.
    return !zones.contains(buildThing) || !InAnyZone(zones.at(buildThing), Position());
}

bool PreyTrapWupi::TryToCatch() {
    const TrapKind::Style style = TrapKind::Of(buildThing).style;
    // A roll above 75 gives two units, so about one catch in four is a pair.
    const int num = style == TrapKind::Style::Several && RollPercent() > kTwoUnitsAbove ? 2 : 1;
    const auto animal = CommCatchThing();
    if (animal) {
        AddAndTellCatch(*animal, num);
    } else if (hasYouer) {
        // Sent only without a catch, since the partner removes the bait itself when a catch is
        // announced.
        TellPartner(kBaitGone);
    }
    SetBaited(false);

    // A catch springs it for certain, a failed try in about 30 of 100 cases. Only the empty case
    // needs its own message; news of a catch springs the partner's trap as well.
    if (style == TrapKind::Style::Springing && (animal || RollPercent() > kSpringsEmptyAbove)) {
        SetLook(Look::Sprung);
        if (!animal) TellPartner(kSprangEmpty);
    }
    return animal.has_value();
}

std::optional<Wuping> PreyTrapWupi::CommCatchThing() const {
    const BasePlace* level = PlaceManager::instance->Definition();
    if (!level || !level->ListTrap2Wuping().contains(buildThing)) return std::nullopt;
    const ChanceTable& chances = level->ListTrapWupingCatchProbability();
    // The first animal that passes wins, so list order matters: of two at 20 percent each,
    // rationing aside, the second gets 0.8 * 20 = 16.
    for (const Wuping animal : level->ListTrap2Wuping().at(buildThing)) {
        if (!chances.contains(animal) || !CanCatchHere(animal)) continue;
        // A table value of 0.2 gives 20 percent, or 40 with bait; 0.3 with bait would be 60 and is
        // cut to 50.
        const float chance = std::min(chances.at(animal) * 100 * (hasYouer ? 2 : 1), kBestChance);
        // The turn is asked for last because taking it uses it up; after a refusal the rest of the
        // list is still tried.
        if (RollPercent() < chance && TakeTurn(animal)) return animal;
    }
    return std::nullopt;
}

engine::Sequence PreyTrapWupi::ShowTrapAnimals() {
    co_await engine::NextFrame();
    if (std::exchange(willShowAnimal, false) && !Training::IsOn() && !catchThings.empty()) ReportCatch();
}

int PreyTrapWupi::CatchTotal() const {
    return Yield::Total(catchThings);
}

void PreyTrapWupi::AddCatch(Wuping animal, int num) {
    catchThings[animal] += num;
    ShowThingsInTrap();
}

void PreyTrapWupi::AddAndTellCatch(Wuping animal, int num) {
    AddCatch(animal, num);
    TellPartner(PlacedTexts::FormatCounts({{animal, num}}));
}

// Fills one slot per unit: two of one kind and one of another take three of four slots and the
// fourth is hidden. Units beyond the last slot are counted but not drawn.
void PreyTrapWupi::ShowThingsInTrap() {
    auto next = catchInWupings.begin();
    for (const auto& [animal, num] : catchThings) {
        const FoodParam* food = Constants::foodParam.Find(animal);
        for (int unit = 0; unit < num && next != catchInWupings.end(); ++unit, ++next) {
            engine::SpriteRenderer& slot = **next;
            slot.sprite = BuildUtil::GetWupingSprite(animal);
            slot.Owner().SetScale(food ? food->scale : kPlainCatchScale);
            slot.Owner().SetActive(true);
        }
    }
    for (; next != catchInWupings.end(); ++next) (*next)->Owner().SetActive(false);
}

void PreyTrapWupi::SetLook(Look value) {
    // A tap of the partner's may cross with the news that it broke.
    if (look == Look::Broken) return;
    // A trap without `trapAfter` stays Set after a catch, so it goes on trying on later days until
    // `catchMax` is reached.
    if ((value == Look::Sprung && !trapAfter) || (value == Look::Broken && !trapBroken)) return;
    look = value;
    trapBefore->SetActive(look == Look::Set);
    if (trapAfter) trapAfter->SetActive(look == Look::Sprung);
    if (trapBroken) trapBroken->SetActive(look == Look::Broken);
}

void PreyTrapWupi::GetCatchThing() {
    const bool setToday = wear.lastPutDay == HealthManager::instance->dayNum;
    // On the day the trap was set neither collecting nor setting again happens, only the message
    // at the end.
    if (!setToday && CatchTotal() > 0) {
        if (Yield::CheckRoom(CatchTotal())) DoShared(Doing::Caiji);
        return;
    }
    if (!setToday) {
        SetLook(Look::Set);
        TellPartner(kSetAgain);
    }
    LookTextManager::instance->ShowLookText(LangKey::NothingInTrap);
}

void PreyTrapWupi::SyncDoingCaiji() {
    RemoveSyncNameTag();
    Splash();
    ClearCatchThing();
    RemarkOnCatch();
}

void PreyTrapWupi::RemarkOnCatch() const {
    BrannocTalkManager::instance->BrannocTalk(BrannocTalkType::TrapCatchAnimal);
}

void PreyTrapWupi::ClearCatchThing() {
    PeoplePlayer::instance->Sounds().PlayCaijiAudioNoLoop();
    // Copied because Empty() clears the map. The partner is told only to empty its trap, so the
    // units are given and counted in this game alone.
    const WupingCounts caught = catchThings;
    Empty();
    TellPartner(kEmptied);

    WupingCounts forBag;
    for (const auto& [animal, num] : caught) {
        if (Constants::floorAnimal.contains(animal)) {
            HandOutCarcass(animal, Position());
        } else {
            forBag.emplace(animal, num);
        }
    }
    Yield::Give(forBag);
    for (const auto& [animal, num] : caught) {
        CountCatch(animal, num);
        OnCollected(animal, num);
    }
}

void PreyTrapWupi::Empty() {
    catchThings.clear();
    ShowThingsInTrap();
    SetLook(Look::Set);
}

void PreyTrapWupi::GiveYouer() {
    if (hasYouer) return;
    HandWupingManager& bag = *HandWupingManager::instance;
    // The order of Constants::seedDitu decides which seed is spent, not the order in the bag.
    const auto seed =
        std::ranges::find_if(Constants::seedDitu, [&](const auto& row) { return bag.GetHandThingNum(row.first) > 0; });
    if (seed == Constants::seedDitu.end()) return LookTextManager::instance->ShowLookText(LangKey::NeedOneSeed);

    LookDetailNewManager::instance->CostWuping({{seed->first, 1}});
    bag.RemoveHandThing(seed->first, 1);
    SetBaited(true);
    TellPartner(kBaited);

    PeoplePlayer& player = *PeoplePlayer::instance;
    player.ToCaiji();
    player.Sounds().PlayCaijiAudioNoLoop();
    // On the player, so that he gets up even if the partner takes the trap meanwhile.
    player.After(kBaitingSeconds, [] { PeoplePlayer::instance->ToIdle(); });
}

void PreyTrapWupi::SetBaited(bool baited) {
    constexpr float kSpentAlpha = 0.2f, kBackAlpha = 0.785f, kFrontAlpha = 0.65f;
    hasYouer = baited;
    seedTrapBack->color.a = baited ? kSpentAlpha : kBackAlpha;
    seedTrapFront->color.a = baited ? kSpentAlpha : kFrontAlpha;
}

void PreyTrapWupi::HuishouBrokenTrap() {
    if (Yield::CheckRoom(Yield::Total(SalvageOf(TrapKind::Of(buildThing))))) DoShared(Doing::Fenjie);
}

void PreyTrapWupi::SyncDoingFenjie() {
    Recycle(SalvageOf(TrapKind::Of(buildThing)));
}

void PreyTrapWupi::OnPlayerEnter() {
    if (PeoplePlayer::instance->Mind().IsChased()) return;
    SetBaited(hasYouer);
    if (look != Look::Broken) return ShowButtons(true);
    BrannocTalkManager::instance->BrannocTalk(BrannocTalkType::TrapBroken);
    brokenBtn->SetActive(true);
}

void PreyTrapWupi::OnPlayerExit() {
    ShowButtons(false);
    brokenBtn->SetActive(false);
}

void PreyTrapWupi::ChangeYingdiThings(std::string_view command) {
    if (command == kBaited || command == kBaitGone) return SetBaited(command == kBaited);
    if (command == kSprangEmpty) return SetLook(Look::Sprung);
    if (command == kBroke) return SetLook(Look::Broken);
    if (command == kSetAgain) return SetLook(Look::Set);
    if (command == kEmptied) return Empty();
    // Anything else is read as a catch, which also spends the bait and springs the trap.
    for (const auto& [animal, num] : PlacedTexts::ParseCounts(command, 1)) {
        AddCatch(animal, num);
        SetBaited(false);
        SetLook(Look::Sprung);
    }
}

// Bait isn't recorded, so a loaded trap has none. `look` is stored as its number, which ties the
// order of Look to existing records.
void PreyTrapWupi::Save(PlaceSave& record) const {
    wear.Write(record);
    record.saveData = PlacedTexts::FormatCounts(catchThings);
    record.isEnd = static_cast<int>(look);
}

void PreyTrapWupi::Restore(const PlaceSave& record) {
    SetUp();
    // Replaces what SetUp() has just begun, so the saved age survives; the other way round the
    // trap would count from today.
    wear = Wear::From(record);
    for (const Look saved : {Look::Sprung, Look::Broken}) {
        if (record.isEnd == static_cast<int>(saved)) SetLook(saved);
    }
    catchThings = PlacedTexts::ParseCounts(record.saveData, 1);
    ShowThingsInTrap();
}
