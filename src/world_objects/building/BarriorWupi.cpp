/*
 * Runs a spiked fence that hurts and repels predators, loses days of life with each hit, and can
 * be reinforced, carried elsewhere or salvaged once broken. Shared actions go through DoShared,
 * and their effects follow in the SyncDoing methods. Changes are sent to the partner as short text
 * commands, which ChangeYingdiThings applies to the other copy. The base class handles first
 * placement, while isExist marks a fence that is only being moved.
 */
#include "world_objects/building/BarriorWupi.h"

#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "hud/LookTextManager.h"
#include "online/OnlineManager.h"
#include "player/PeoplePlayer.h"
#include "world_objects/Yield.h"
#include "world_objects/placing/BoxInput.h"
#include "world_objects/placing/Materials.h"
#include "world_objects/placing/PlacedTexts.h"
#include "world_objects/placing/Predators.h"

namespace {

struct Spikes {
    int damage;
    int leastDaysLost, mostDaysLost;
};

// Reinforced spikes do 4 damage instead of 3 and lose 4 to 5 days a hit instead of 4 to 7.
constexpr Spikes kPlain{3, 4, 7}, kReinforced{4, 4, 5};
constexpr int kReinforcedDays = 60;
constexpr int kTeethToReinforce = 2, kRattanSalvaged = 2;
constexpr std::string_view kPickUp = "PickUp", kPutDown = "PutDown", kReinforce = "UpdateBarr";

}  // namespace

void BarriorWupi::Bind(engine::Fields& field) {
    BaseFenceWupi::Bind(field);
    field("otherButtons", otherButtons);
    field("updateObj", updateObj);
    field("carriedSprite", carriedSprite);
    field.State("hasUpdate", hasUpdate);
}

void BarriorWupi::OnStart() {
    OnlineManager::instance->RegisterOnlineFloorSprite(Wuping::Barrior, carriedSprite);
}

void BarriorWupi::OnTriggerEnter(engine::Collider& other) {
    BaseFenceWupi::OnTriggerEnter(other);
    // The second player's copy works out no hits of its own, which would wear the fence twice; it
    // gets the new day from the message below.
    if (!buildFinished || broken || OnlineConstants::IsSecondPlayer()) return;
    const auto predator = Predators::Of(other);
    if (!predator) return;

    const Spikes& spikes = hasUpdate ? kReinforced : kPlain;
    Predators::Repel(*predator, spikes.damage, Position());
    // The upper bound of Range is left out, so the + 1 lets the largest loss occur.
    wear.Damage(engine::Random::Range(spikes.leastDaysLost, spikes.mostDaysLost + 1));
    TellPartner(std::to_string(wear.lastPutDay));
    CheckIfBroken();
}

void BarriorWupi::OnPlayerEnter() {
    // A broken fence offers its other set of buttons, and a player being chased gets neither.
    if (!PeoplePlayer::instance->Mind().IsChased()) (broken ? otherButtons : buttons)->SetActive(true);
}

void BarriorWupi::OnPlayerExit() {
    ShowButtons(false);
    otherButtons->SetActive(false);
}

void BarriorWupi::StartPick() {
    DoShared(Doing::Pick);
}

void BarriorWupi::SyncDoingPick() {
    PeoplePlayer::instance->ToPickUp(Owner(), carriedSprite, 1, true, Wuping::Barrior);
    ShowButtons(false);
    TellPartner(kPickUp);
    RemoveSyncNameTag();
}

void BarriorWupi::ReadyToPut() {
    // A fence that does not exist yet is a first build and belongs to the base class. The same
    // split opens SureToPut and NotToPut.
    if (!isExist) return BaseFenceWupi::ReadyToPut();
    ShowAsGhost();
}

void BarriorWupi::SureToPut() {
    if (!isExist) return BaseFenceWupi::SureToPut();
    FacePlayerToIt();
    Solidify(1);
    // Its day may have come while it was a ghost.
    CheckIfBroken();
    TellPartner(PlacedTexts::FormatMove(kPutDown, Position()));
}

void BarriorWupi::NotToPut() {
    if (!isExist) return BaseFenceWupi::NotToPut();
    boxInput->Clean();
    // Cancelling a move only hides the fence; the object is kept.
    Owner().SetActive(false);
}

void BarriorWupi::UpdateBarr() {
    if (hasUpdate) return LookTextManager::instance->ShowLookText(LangKey::HasUpdateBarr);
    // The test for an earlier reinforcement comes before the payment, so a second try costs no
    // teeth.
    if (!Materials::Pay({{Wuping::Teeth, kTeethToReinforce}})) return;
    Reinforce();
    TellPartner(kReinforce);
}

// Also runs for the partner's message and on loading, so it must neither charge nor send anything;
// UpdateBarr does both.
void BarriorWupi::Reinforce() {
    hasUpdate = true;
    barrMaxDay = kReinforcedDays;
    updateObj->SetActive(true);
}

void BarriorWupi::HuishouBarr() {
    if (broken && Yield::CheckRoom(kRattanSalvaged)) DoShared(Doing::Fenjie);
}

void BarriorWupi::SyncDoingFenjie() {
    // The state is tested again because it may have changed since HuishouBarr asked; then only the
    // name tag is given up.
    if (!broken) return RemoveSyncNameTag();
    Recycle({{Wuping::Tengtiao, kRattanSalvaged}});
}

void BarriorWupi::ChangeYingdiThings(std::string_view command) {
    if (command == kPickUp) {
        SetCarriedByPartner(true);
    } else if (command == kReinforce) {
        Reinforce();
    } else if (command.starts_with(kPutDown)) {
        const auto pos = PlacedTexts::ParseMove(command);
        if (!pos) return;
        Owner().SetPosition(*pos);
        SetCarriedByPartner(false);
    } else if (const auto day = engine::ParseInt(command)) {
        wear.SetPutDay(*day);
        CheckIfBroken();
    }
}

void BarriorWupi::SetCarriedByPartner(bool carried) {
    // While the partner carries the fence, this copy is frozen and hidden; putting it down undoes
    // both.
    isFrozen = carried;
    ShowButtons(false);
    Owner().SetActive(!carried);
}

void BarriorWupi::Save(PlaceSave& record) const {
    BaseFenceWupi::Save(record);
    record.saveData = hasUpdate ? "1" : "0";
}

void BarriorWupi::Restore(const PlaceSave& record) {
    BaseFenceWupi::Restore(record);
    // Going through Reinforce brings back the longer life and the visible part along with the
    // flag. The base class restores first.
    if (record.saveData == "1") Reinforce();
}
