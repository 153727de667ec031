/*
 * Shows a soil plot's state and carries it to and from its record. SetPlantParam copies a record
 * into the fields, and InitState derives buttons, counters and plant from them through the single
 * chore that NextChore names. Changes made here by day or weather go through InitStateOnline,
 * which also marks the plot for saving and sends its record. A record from the partner is marked
 * and shown too, but not sent back.
 */
#include "world_objects/farming/NituWupi.h"

#include <cmath>

#include "core/Constants.h"
#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "engine/render/WorldText.h"
#include "level/BasePlant.h"
#include "level/PlantsManager.h"
#include "online/OnlineWupingManager.h"
#include "player/people/Surroundings.h"

namespace {

constexpr int kMostDaysShown = 999;

}  // namespace

void NituWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("nityType", nityType);
    field("nituObj", nituObj);
    field("seedObj", seedObj);
    field("plantTarget", plantTarget);
    field("wajueBtn", wajueBtn);
    field("wormBtn", wormBtn);
    field("waterBtn", waterBtn);
    field("caijiBtn", caijiBtn);
    field("shifeiBtn", shifeiBtn);
    field("kanfaBtn", kanfaBtn);
    field("uiTrans", uiTrans);
    field("dayShowObj", dayShowObj);
    field("healthShowObj", healthShowObj);
    field("waterShowObj", waterShowObj);
    field("dayNumText", dayNumText);
    field("healthNumText", healthNumText);
    field("waterNumText", waterNumText);
    field.State("plantName", plantName);
    field.State("plantState", plantState);
    field.State("isDead", isDead);
    field.State("waterDay", waterDay);
    field.State("chore", NextChore());
}

void NituWupi::OnStart() {
    if (PlantsManager::instance) PlantsManager::instance->nituWupis.push_back(this);
    InitState();
}

void NituWupi::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    ShowButtons(true);
    survivor::Around().NearPlot(this);
}

void NituWupi::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    ShowButtons(false);
    survivor::Around().LeavesPlot(this);
}

void NituWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    BaseWupi::BeShow(pos, scale, tag, status, isFirstBuild);
    OnlineWupingManager::instance->RegisterNitu(nameTag, this);
}

void NituWupi::BeShowPlant(const PlacePlantParam& record) {
    wpType = record.wpType;
    // The fields are filled before the plot is shown, so that showing it does not expose the
    // values of an earlier record.
    SetPlantParam(record);
    BeShow(record.pos, record.scale, record.wpTag, PlaceParam::kPresent, true);
}

void NituWupi::SetPlantParam(const PlacePlantParam& record) {
    // Has to compare before plantName is overwritten. ShowPlant creates a model only when there is
    // none, so the old one must go when the kind changes or the plot falls back to a state before
    // sprouting.
    if (record.plantName != plantName || record.status < kSprouted) RemovePlant();
    plantName = record.plantName;
    plantState = record.status;
    isDead = record.isDead != 0;
    pickNum = record.pickNum;
    serviceDay = record.serviceDay;
    nextLevelDay = record.nextLevelDay;
    healthDay = record.healthDay;
    waterDay = record.waterDay;
    wormComeCd = record.wormComeCd;
    needWaterCd = record.needWaterCd;
    putShitCd = record.putShitCd;
    SetPlacedScale(record.scale);
}

PlacePlantParam NituWupi::GetPlacePlantParam() const {
    PlacePlantParam record;
    record.wpTag = nameTag;
    // The sign of x is kept, and with it whether the plot is mirrored.
    record.scale = Owner().Scale().x;
    record.plantName = plantName;
    record.status = plantState;
    record.isDead = isDead;
    record.pickNum = pickNum;
    record.serviceDay = serviceDay;
    record.nextLevelDay = nextLevelDay;
    record.healthDay = healthDay;
    record.waterDay = waterDay;
    record.wormComeCd = wormComeCd;
    record.needWaterCd = needWaterCd;
    record.putShitCd = putShitCd;
    return record;
}

void NituWupi::ChangeOnlinePlantStatus(const PlacePlantParam& record) {
    SetPlantParam(record);
    needUpdate = true;
    InitState();
}

void NituWupi::CheckDayNightChange() {
    // A day on which PassDay reports no change costs no redraw, save or message.
    if (PassDay()) InitStateOnline();
}

void NituWupi::CheckWeatherChange(float level) {
    if (PassWeather(level)) InitStateOnline();
}

void NituWupi::InitStateOnline() {
    needUpdate = true;
    // Comes before the record is built, because InitState may itself move plantState on, and the
    // partner should get the final value.
    InitState();
    OnlineWupingManager::instance->ChangeNituStatusToServer(nameTag, GetPlacePlantParam(), OnlineConstants::OnlineType);
}

void NituWupi::InitState() {
    // A water plot needs no digging. This stands before NextChore, so that the chore and
    // everything drawn below start from the corrected state.
    if (IsWaterPlot() && plantState == kUntouched) plantState = kDug;
    const Chore chore = NextChore();
    nituObj->SetActive(plantState != kUntouched);
    seedObj->SetActive(plantState == kSown);
    ShowChore(chore);
    ShowCounters(chore);
    ShowPlant();
}

void NituWupi::ShowChore(Chore chore) {
    // All six buttons are compared with the same value, so at most one shows, and a chore without
    // a button hides them all.
    wajueBtn->SetActive(chore == Chore::Dig);
    wormBtn->SetActive(chore == Chore::KillWorms);
    waterBtn->SetActive(chore == Chore::Water);
    caijiBtn->SetActive(chore == Chore::Harvest);
    shifeiBtn->SetActive(chore == Chore::Fertilise);
    kanfaBtn->SetActive(chore == Chore::CutDown);
}

void NituWupi::ShowCounters(Chore chore) {
    // Digging and felling are the chores of a plot on which nothing lives, so health and water
    // have no meaning there. The day counter does not depend on this.
    const bool alive = chore != Chore::Dig && chore != Chore::CutDown;
    // Undoes the mirroring of the plot: under a scale of -1.2 the -1 here makes the product
    // positive, and the digits read the right way round.
    uiTrans->SetScale({std::copysign(1.f, Owner().Scale().x), 1, 1});
    dayShowObj->SetActive(serviceDay > 0);
    // Health shows only from sprouting on, and only for plants that have an entry in
    // seedHealthValue.
    healthShowObj->SetActive(alive && plantState >= kSprouted && Constants::seedHealthValue.contains(plantName));
    waterShowObj->SetActive(alive && IsGrowing() && !IsWaterPlot());
    // Caps the text alone: 1200 days read as 999, while serviceDay keeps its value.
    dayNumText->text = std::to_string(std::min(serviceDay, kMostDaysShown));
    healthNumText->text = std::to_string(healthDay);
    waterNumText->text = std::to_string(waterDay);
}

void NituWupi::ShowPlant() {
    if (plantState < kSprouted) return;
    // The model is created once and then updated through later states. A plant name without a
    // prefab leaves it empty, which the check below allows for.
    if (const auto* prefab = Constants::seedPrefab.Find(plantName); prefab && !plant) {
        plant = engine::Instantiate<BasePlant>(*prefab, plantTarget);
    }
    if (plant) plant->SetPlantStatus(plantState, isDead, HasWorms(), CanHarvest());
}

void NituWupi::RemovePlant() {
    if (plant) plant->Owner().Destroy();
    // Clearing the reference is what lets ShowPlant create the next model.
    plant = nullptr;
}
