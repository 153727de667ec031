/*
 * Runs a camp where the player stores things and sleeps, and which can be taken apart once it is
 * empty. The store is a map of counts with storeNum as its total; ChangeStore and SetStore keep
 * the two in step and refresh what is shown. The family eats, drinks and takes firewood from this
 * store, and raids draw on it too. A save and the partner both get the whole contents as one text,
 * which replaces the old contents when it is read.
 */
#include "world_objects/camp/BaseYingdiWupi.h"

#include <fmt/format.h>

#include "animals/family/SefraManager.h"
#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "hud/LookTextManager.h"
#include "hud/SureOrNotManager.h"
#include "level/MapManager.h"
#include "player/PeoplePlayer.h"
#include "progress/TrainManager.h"
#include "world_objects/Yield.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/camp/HomeMeatEnity.h"
#include "world_objects/camp/StoreWupingManager.h"
#include "world_objects/placing/PlacedTexts.h"
#include "world_objects/placing/Training.h"

namespace {

constexpr int kRoomToDemolish = 5;
constexpr float kSleepLockSeconds = 0.1f;
constexpr float kPlaceInFrontOfFamily = 0.5f;

/// What is left of each drink.
constexpr SmallTable<Wuping, Wuping, 3> kEmptied{{Wuping::BambooBoxWithWater, Wuping::BambooBox},
                                                 {Wuping::ShupiBoxWithWater, Wuping::ShupiBox},
                                                 {Wuping::YeziGuoshi, Wuping::YeziGuorou}};

WupingCounts SalvageOf(BuildThing house) {
    using enum Wuping;
    switch (house) {
        case BuildThing::GreenHouse: return {{Tengtiao, 2}, {BigLeaf, 4}, {FireWood, 5}};
        case BuildThing::FamilyHouse: return {{Tengtiao, 2}, {BigLeaf, 6}, {FireWood, 4}};
        case BuildThing::StoneHouse: return {{Shiban, 7}, {FireWood, 3}};
        case BuildThing::YunshanLeafHouse: return {{YunshanLeaf, 6}, {FireWood, 3}, {Tengtiao, 1}};
        case BuildThing::PiwuHouse: return {{ZonglvLeaf, 5}, {FireWood, 3}, {Tengtiao, 1}};
        case BuildThing::PobuHouse: return {{Pobu, 3}, {FireWood, 3}, {Tengtiao, 1}};
        case BuildThing::SnowHouse: return {{Taixian, 3}, {FireWood, 3}, {YunshanLeaf, 3}};
        default: return {};
    }
}

// Whichever value is larger decides between meal and drink: food 3 with water 1 is a meal, and
// equal values are neither.
bool IsMeal(Wuping kind) {
    const FoodParam* food = Constants::foodParam.Find(kind);
    return food && Constants::canEat.contains(kind) && food->food > 0 && food->food > food->water;
}

// The entry in kEmptied is required so that SefraAutoEatWater can look up what is left of the
// drink without failing.
bool IsDrink(Wuping kind) {
    const FoodParam* food = Constants::foodParam.Find(kind);
    return food && kEmptied.contains(kind) && food->water > 0 && food->water > food->food;
}

bool CheckIsLesson(int step) {
    if (Training::Allows(step)) return true;
    LookTextManager::instance->ShowLookText(LangKey::NotThisButton);
    return false;
}

}  // namespace

void BaseYingdiWupi::Bind(engine::Fields& field) {
    PlacedWupi::Bind(field);
    field("storeObj", storeObj);
    field("sleepPointLeft", sleepPointLeft);
    field("sleepPointRight", sleepPointRight);
    field("yingdiDestroyBtn", yingdiDestroyBtn);
    field("noBuildBox", noBuildBox);
    field("homeMeats", homeMeats);
    field.State("storeNum", storeNum);
}

void BaseYingdiWupi::FinishToBuild() {
    PlacedWupi::FinishToBuild();
    // During training only a GreenHouse finished at this step completes the lesson. The camp is
    // noted in yingdiPoint before the task is ended.
    if (buildThing == BuildThing::GreenHouse && TrainManager::IsAt(TrainStep::BuildCamp)) {
        TrainManager::instance->yingdiPoint = Owner();
        TrainManager::instance->FinishTheTask();
    }
}

void BaseYingdiWupi::OnStanding() {
    noBuildBox->SetActive(true);
    ScareOffPrey();
    if (MapManager::instance) MapManager::instance->BuildYingdiShowIcon(nameTag, Position());
}

void BaseYingdiWupi::OnLeaving() {
    SefraManager::instance->RemoveSefraLastYingdi(Owner().Id());
    if (!PeoplePlayer::instance->Around().LeavesCamp(this)) return;
    BuildManager::instance->ReCountCailiaoIcons();
}

void BaseYingdiWupi::OnPlayerEnter() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    if (!(Training::Allows(TrainStep::Sleep) || Training::Allows(TrainStep::Store)) || player.Mind().IsChased()) return;

    ShowButtons(true);
    // Taking the camp apart is offered only with an empty store, outside training, and not in the
    // second player's game.
    if (storeNum <= 0 && !Training::IsOn() && !OnlineConstants::IsSecondPlayer()) yingdiDestroyBtn->SetActive(true);
    // The buttons above come back on every entry, but a camp already noted as near needs no new
    // count of the material icons.
    if (player.Around().Camp() == this) return;
    player.Around().NearCamp(this);
    BuildManager::instance->ReCountCailiaoIcons();
}

void BaseYingdiWupi::ShowButtonsBySitRun() {
    if (!Training::IsOn()) ShowButtons(true);
}

void BaseYingdiWupi::HideButtons() {
    ShowButtons(false);
    HideDestroyButtons();
}

void BaseYingdiWupi::HideDestroyButtons() {
    yingdiDestroyBtn->SetActive(false);
}

void BaseYingdiWupi::ClickToStore() {
    if (!CheckIsLesson(TrainStep::Store)) return;
    if (Training::IsOn()) ShowButtons(false);
    DoShared(Doing::Caiji);
}

void BaseYingdiWupi::SyncDoingCaiji() {
    StoreWupingManager::instance->OpenStoreList(this);
}

void BaseYingdiWupi::ClickToSleep() {
    // Here Doing::Fenjie stands for sleeping and Doing::Caiji for opening the store. Sleep has a
    // tag of its own, which RemoveSleepNameTag gives back.
    if (CheckIsLesson(TrainStep::Sleep)) DoShared(Doing::Fenjie, SleepTag());
}

void BaseYingdiWupi::SyncDoingFenjie() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    engine::Vec3 bed = SetPointSleep();
    if (buildThing == BuildThing::FamilyHouse) {
        // The family gets the bed point itself. Only afterwards is the player's place shifted, so
        // a bed at z 4 puts the player at 3.5.
        SefraManager::instance->GoToSleep(bed, player.Walk().GetFaceRight());
        bed.z -= kPlaceInFrontOfFamily;
    }
    player.ToSleep(bed, this);
}

engine::Vec3 BaseYingdiWupi::SetPointSleep() const {
    const engine::Vec3 left = sleepPointLeft->Position();
    // The player lies down at their own x, held between the two points: with these at 2 and 5,
    // someone standing at 7 sleeps at 5. The left point must not lie beyond the right one, or the
    // clamp has no valid range.
    return {std::clamp(PeoplePlayer::instance->Position().x, left.x, sleepPointRight->Position().x), 0, left.z};
}

void BaseYingdiWupi::RemoveSleepNameTag() {
    if (!OnlineConstants::IsOnline()) return;
    OnlineWupingManager::instance->RemoveSyncCaijiTag(SleepTag(), OnlineConstants::OnlineType, kSleepLockSeconds);
}

void BaseYingdiWupi::DestroyYingdi() {
    if (storeNum <= 0 && Yield::CheckRoom(kRoomToDemolish)) SureOrNotManager::instance->DestroyYingdiOrNot(this);
}

void BaseYingdiWupi::SureDestroyYingdi() {
    // The partner may have stored something while the question stood.
    if (storeNum > 0) return;
    Yield::Give(SalvageOf(buildThing));
    PlaySound("collapse");
    Dismantle();
}

int BaseYingdiWupi::GetNumByWuping(Wuping kind) const {
    const auto entry = storeThings.find(kind);
    return entry == storeThings.end() ? 0 : entry->second;
}

std::string BaseYingdiWupi::GetStoreNumStr(int storeMax) const {
    return fmt::format("{} / {}", storeNum, storeMax);
}

// Changes only this game's copy; SyncOnlineStoreThings is what sends the store to the partner.
void BaseYingdiWupi::ChangeStore(Wuping kind, int num) {
    // A withdrawal is cut to what is there: with 3 stored, -5 becomes -3. For a kind that isn't
    // stored it becomes 0, and nothing happens.
    num = std::max(num, -GetNumByWuping(kind));
    if (num == 0) return;
    // A kind that runs out stays in the map with a count of 0, so whoever walks the store has to
    // test the number too.
    storeThings[kind] += num;
    storeNum += num;
    ShowStore();
}

void BaseYingdiWupi::SetStore(WupingCounts things) {
    storeThings = std::move(things);
    // The total is counted afresh from the new contents, so it can't drift from them.
    storeNum = Yield::Total(storeThings);
    ShowStore();
}

void BaseYingdiWupi::ShowStore() {
    storeObj->SetActive(storeNum > 0);
    CheckShowHomeMeats();
}

void BaseYingdiWupi::CheckShowHomeMeats() {
    // Each unit of a showable kind takes one place, in the order of the map, until the places run
    // out. With four places, six units show four, and two units leave the last two disabled.
    auto next = homeMeats.begin();
    for (const auto& [kind, num] : storeThings) {
        if (!Constants::homeMeats.contains(kind)) continue;
        for (int unit = 0; unit < num && next != homeMeats.end(); ++unit) (*next++)->SetMeat(kind);
    }
    while (next != homeMeats.end()) (*next++)->Disable();
}

void BaseYingdiWupi::Save(PlaceSave& record) const {
    record.saveData = PlacedTexts::FormatCounts(storeThings);
}

void BaseYingdiWupi::Restore(const PlaceSave& record) {
    SetStore(PlacedTexts::ParseCounts(record.saveData, 0));
}

// Sends the whole contents, not the change, so the partner's store is replaced and not added to.
void BaseYingdiWupi::SyncOnlineStoreThings() const {
    TellPartner(PlacedTexts::FormatCounts(storeThings));
}

void BaseYingdiWupi::ChangeYingdiThings(std::string_view command) {
    SetStore(PlacedTexts::ParseCounts(command, 1));
}

bool BaseYingdiWupi::SefraAutoGiveFireWood() {
    if (GetNumByWuping(Wuping::FireWood) < 1) return false;
    ChangeStore(Wuping::FireWood, -1);
    return true;
}

bool BaseYingdiWupi::SefraAutoEatShiwu(FamilyMember member) {
    return FeedFamily(member, IsMeal).has_value();
}

bool BaseYingdiWupi::SefraAutoEatWater(FamilyMember member) {
    const auto drink = FeedFamily(member, IsDrink);
    // FeedFamily has already taken the full container out, so putting its remains back leaves
    // storeNum as it was: one BambooBoxWithWater less, one BambooBox more.
    if (drink) ChangeStore(kEmptied.at(*drink), 1);
    return drink.has_value();
}

std::optional<Wuping> BaseYingdiWupi::FeedFamily(FamilyMember member, bool (*suits)(Wuping)) {
    // Takes the first match in the order of the map, not the best one. Sefra accepts whatever
    // suits; another member also needs the kind to be in toviFoods.
    const auto entry = std::ranges::find_if(storeThings, [&](const auto& stored) {
        const auto [kind, num] = stored;
        return num > 0 && suits(kind) && (member == FamilyMember::Sefra || Constants::toviFoods.contains(kind));
    });
    if (entry == storeThings.end()) return std::nullopt;

    const Wuping kind = entry->first;
    // This lookup can't miss, because both IsMeal and IsDrink turn down a kind without an entry in
    // foodParam.
    const FoodParam& food = Constants::foodParam.at(kind);
    SefraManager::instance->AutoEatWuping(food.food, food.water, member);
    ChangeStore(kind, -1);
    return kind;
}

// Returns how much of the loss is still open, and adds each theft to `losses`. With loseNum at 5
// and wanted stocks of 3 and 4, it takes 3, then 2, and returns 0; with the 3 alone it returns 2.
int BaseYingdiWupi::LoseToRaid(int loseNum, const std::function<bool(Wuping)>& isWanted, std::string& losses) {
    // Walks a copy, since ChangeStore writes to storeThings during the loop.
    for (const auto& [kind, num] : WupingCounts(storeThings)) {
        const int taken = std::min(num, loseNum);
        if (taken <= 0 || !isWanted(kind)) continue;
        losses += fmt::format(" {}({})", BuildUtil::GetWupingName(kind).value_or(""), taken);
        ChangeStore(kind, -taken);
        loseNum -= taken;
    }
    return loseNum;
}
