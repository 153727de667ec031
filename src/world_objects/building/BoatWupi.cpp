/*
 * Carries a raft through building, boarding, sailing, mooring and wrecking. Boarding goes through
 * DoShared to SyncDoingPick, which takes the raft off the map and ties it to the player; Moor
 * undoes this for either sailor. Each step is also told to the partner as a short text, and
 * ChangeYingdiThings replays it there with the partner's avatar as the sailor. Age and bites share
 * one Wear, so damage and days add up towards the same lifeMax.
 */
#include "world_objects/building/BoatWupi.h"

#include "engine/Basics.h"
#include "online/OnlineManager.h"
#include "player/PeoplePlayer.h"
#include "player/vitals/HealthManager.h"
#include "world_objects/Yield.h"
#include "world_objects/building/Wind.h"
#include "world_objects/placing/PlacedTexts.h"

namespace {

constexpr engine::Vec3 kBehindSailor{0, 0, 0.1f};
constexpr int kCapsizingDamage = 3;
constexpr std::string_view kSetSail = "OpenFang", kFurlSail = "CloseFang";
constexpr std::string_view kBoard = "StartMoveBoat", kLeave = "EndMoveBoat";

WupingCounts Salvage() {
    return {{Wuping::Tengtiao, 2}, {Wuping::ZhuziTree, 4}};
}

}  // namespace

void BoatWupi::Bind(engine::Fields& field) {
    PlacedWupi::Bind(field);
    field("lifeMax", lifeMax);
    field("trapBefore", trapBefore);
    field("trapBroken", trapBroken);
    field("fangIdle", fangIdle);
    field("fangFly", fangFly);
    field("noColliderBox", noColliderBox);
    field("brokenBtn", brokenBtn);
    field("boatIdleBtn", boatIdleBtn);
    field("boatFlyBtn", boatFlyBtn);
    field.State("boating", boating);
    field.State("boatFly", boatFly);
}

void BoatWupi::OnFrame() {
    if (!buildFinished || IsBroken() || wear.checkPutDay == HealthManager::instance->dayNum) return;
    // A raft past its age isn't wrecked under its sailor: while `boating` the day just moves on,
    // and the age is judged again on a later day.
    if (wear.Age() > lifeMax && !boating) return BrokenTheTrap();
    wear.NewDay();
    InitWindSpeed();
}

void BoatWupi::SureToPut() {
    wear.Begin();
    PlacedWupi::SureToPut();
}

void BoatWupi::OnStanding() {
    noColliderBox->SetActive(true);
    SetSail(false);
    InitWindSpeed();
}

void BoatWupi::InitWindSpeed() {
    wind = WindOfDay(wear.checkPutDay);
    // Only the sign of x counts here: a wind of -1.25 mirrors the sail, and the part along z
    // doesn't show.
    fangFly->SetScale(ScaleFacing(wind));
}

// The active flag of trapBroken is the record of this state; there is no separate field to keep in
// step with it.
bool BoatWupi::IsBroken() const {
    return trapBroken->IsActiveSelf();
}

void BoatWupi::BrokenTheTrap() {
    trapBroken->SetActive(true);
    trapBefore->SetActive(false);
}

void BoatWupi::OnPlayerEnter() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    if (IsBroken()) return brokenBtn->SetActive(true);
    if (player.Water().IsAboard() || boating) return;
    player.Water().NearBoat(this);
    // A wading player boards at once, while one who isn't wading only has the raft noted as near.
    if (player.Water().IsWading()) StartMoveBoat();
}

void BoatWupi::OnPlayerExit() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    // The link is kept while the player wades or somebody is aboard, so stepping out of the
    // trigger then doesn't lose the raft.
    if (!player.Water().IsWading() && !boating) player.Water().LeavesBoat(this);
    ShowButtons(false);
    brokenBtn->SetActive(false);
}

void BoatWupi::StartMoveBoat() {
    if (!IsBroken() && !boating) DoShared(Doing::Pick);
}

void BoatWupi::SyncDoingPick() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    RemoveSyncNameTag();
    ShowButtons(true);
    TakeAboard(player, player.Position() + kBehindSailor);
    // Sent after the move, so the text carries the raft's new place behind the sailor.
    TellPartner(PlacedTexts::FormatMove(kBoard, Position()));
}

void BoatWupi::TakeAboard(engine::Ref<PeoplePlayer> sailor, engine::Vec3 pos) {
    RemoveFromMap();
    Owner().SetPosition(pos);
    boating = true;
    // The raft counts as taken even without an avatar to put on it, which keeps StartMoveBoat from
    // boarding it here.
    if (!sailor) return;
    sailor->Boards(this);
}

void BoatWupi::BoatFollowPeople(engine::Vec3 pos) {
    Owner().SetPosition(pos);
}

void BoatWupi::LeaveTheBoat() {
    PeoplePlayer::instance->LeaveTheBoat();
    EndMoveBoat();
}

void BoatWupi::EndMoveBoat() {
    Moor();
    TellPartner(kFurlSail);
    TellPartner(PlacedTexts::FormatMove(kLeave, Position()));
}

void BoatWupi::Moor() {
    PutOnMap();
    ShowButtons(false);
    boating = false;
    SetSail(false);
}

void BoatWupi::OpenFang() {
    SetSail(true);
    TellPartner(kSetSail);
}

void BoatWupi::CloseFang() {
    SetSail(false);
    TellPartner(kFurlSail);
}

void BoatWupi::SetSail(bool set) {
    boatFly = set;
    fangFly->SetActive(set);
    // The buttons are crossed with the pictures: boatIdleBtn shows together with fangFly, and
    // boatFlyBtn with fangIdle.
    boatIdleBtn->SetActive(set);
    fangIdle->SetActive(!set);
    boatFlyBtn->SetActive(!set);
}

void BoatWupi::BeHurtByAnimal(int hurtNum) {
    TellPartner(std::to_string(hurtNum));
    TakeDamage(hurtNum, &BoatWupi::LeaveTheBoat);
}

// `throwOff` is the way off for whoever is aboard on this side: LeaveTheBoat for the player,
// NpcPlayerLeaveBoat for the partner.
void BoatWupi::TakeDamage(int hurtNum, void (BoatWupi::*throwOff)()) {
    PlaySound("boatHit");
    wear.Damage(hurtNum);
    // The age already includes this bite. With lifeMax at 10 and an age of 8, a bite of 2 gives 10
    // and the raft holds; a bite of 3 gives 11 and wrecks it. A bite of 3 also throws the sailor
    // off a young raft that survives it.
    const bool breaks = wear.Age() > lifeMax;
    if (breaks || hurtNum >= kCapsizingDamage) (this->*throwOff)();
    if (breaks) BrokenTheTrap();
}

void BoatWupi::HuishouBrokenBoat() {
    if (Yield::CheckRoom(Yield::Total(Salvage()))) DoShared(Doing::Fenjie);
}

void BoatWupi::SyncDoingFenjie() {
    Recycle(Salvage());
}

void BoatWupi::ChangeYingdiThings(std::string_view command) {
    // Sail commands are compared whole, boarding and leaving need a readable position as well, and
    // a bare number is left for damage.
    const auto pos = PlacedTexts::ParseMove(command);
    if (command == kSetSail || command == kFurlSail) {
        SetSail(command == kSetSail);
    } else if (pos && command.starts_with(kBoard)) {
        ShowButtons(false);
        TakeAboard(OnlineManager::instance->npcPlayer, *pos);
    } else if (pos && command.starts_with(kLeave)) {
        // The place is set first because Moor puts the raft back on the map.
        Owner().SetPosition(*pos);
        NpcPlayerLeaveBoat();
    } else if (const auto damage = engine::ParseInt(command)) {
        TakeDamage(*damage, &BoatWupi::NpcPlayerLeaveBoat);
    }
}

void BoatWupi::NpcPlayerLeaveBoat() {
    if (const auto partner = OnlineManager::instance->npcPlayer) {
        partner->ThrownOffBoat();
        Splash();
    }
    Moor();
}

void BoatWupi::Save(PlaceSave& record) const {
    wear.Write(record);
    record.isEnd = IsBroken();
}

void BoatWupi::Restore(const PlaceSave& record) {
    wear = Wear::From(record);
    if (record.isEnd == 1) BrokenTheTrap();
}
