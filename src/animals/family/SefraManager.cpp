/*
 * Stands between the game and the wife and son: it passes on orders to follow, sleep, eat and
 * speak, and saves and restores both. It also keeps track of who has the son, who may be with her,
 * with the father, on his own or lost. Most calls do nothing unless the family is active.
 * SetFamilyData has to run before GetFamilySaveData gives anything.
 */
#include "animals/family/SefraManager.h"

#include <cmath>

#include "animals/family/FamilySave.h"
#include "animals/family/NpcBloodBox.h"
#include "animals/family/SefraPlayer.h"
#include "animals/family/SefraTalkEnity.h"
#include "animals/family/ToviPlayer.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "hud/LookTextManager.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/fire/FireWupi.h"

namespace {

// Distances between Sefra and the player.
constexpr float kNoSefraDistance = 100;
constexpr float kInSight = 10;
constexpr float kInEarshot = 7.5f;
// Used both for laying the son to bed from the ground and for fetching her to the father in
// danger.
constexpr float kWithinReach = 5;

constexpr float kFireRange = 3;

constexpr Phrase kEast{"东边", "東邊", "east"}, kSouth{"南边", "南邊", "south"};
constexpr Phrase kWest{"西边", "西邊", "west"}, kNorth{"北边", "北邊", "north"};
constexpr Phrase kNortheast{"东北", "東北", "northeast"}, kSoutheast{"东南", "東南", "southeast"};
constexpr Phrase kSouthwest{"西南", "西南", "southwest"}, kNorthwest{"西北", "西北", "northwest"};

/// A diagonal takes the directions between 30 and 60 degrees.
const Phrase& CompassWord(engine::Vec3 way) {
    // The factors are the tangents of 30 and 60 degrees. For a way of x 3, z 4, across 3 lies
    // between 2.3 and 6.9, so it is northeast; for x 1, z 4 it is below 2.3, so it is north. A
    // zero way comes out as north.
    const float across = std::abs(way.x), along = std::abs(way.z);
    if (across > 0.577f * along && across < 1.732f * along) {
        if (way.x > 0) return way.z > 0 ? kNortheast : kSoutheast;
        return way.z < 0 ? kSouthwest : kNorthwest;
    }
    if (across > along) return way.x > 0 ? kEast : kWest;
    return way.z < 0 ? kSouth : kNorth;
}

PeoplePlayer& Father() {
    return *PeoplePlayer::instance;
}

}  // namespace

void SefraManager::Bind(engine::Fields& field) {
    field("toviSprite", toviSprite);
    field("sefraBloodBox", sefraBloodBox);
    field("toviBloodBox", toviBloodBox);
    field("sefraTalkEnity", sefraTalkEnity);
    field.State("loseTovi", loseTovi);
    field.State("distance", GetBrannocToSefraDistance());
}

// Tests both figures as well as the level, so code behind this check may use either pointer.
bool SefraManager::FamilyActive() const {
    // The wife and son come along only on a family level.
    return Constants::familyScene.contains(GameData::gameLevel) && sefraPlayer && toviPlayer;
}

// Without her the answer lies beyond the ranges used here, so that the distance checks fail by
// themselves.
float SefraManager::GetBrannocToSefraDistance() const {
    return sefraPlayer ? engine::Distance(Father().Position(), sefraPlayer->Position()) : kNoSefraDistance;
}

bool SefraManager::GetSefraCanMove() const {
    return FamilyActive() && sefraPlayer->canMove;
}

// Saving

void SefraManager::SetFamilyData(const std::optional<std::string>& text) {
    if (!FamilyActive()) return;
    // Set even when there is no usable save, since the family is then placed afresh and may be
    // saved from now on.
    restored = true;
    const std::optional<FamilySave> save = FamilySave::Parse(text.value_or(""));
    // A missing or unreadable save puts her two units to the father's left with the son in her
    // arms. The needs are left as they are.
    if (!save) {
        sefraPlayer->Owner().SetPosition(Father().Position() - engine::Vec3(2, 0, 0));
        HungBabyByMother();
        return;
    }

    if (save->sefraSits) {
        sefraPlayer->ToWakeUp();
    } else {
        sefraPlayer->ToFollowBrannoc();
    }
    sefraPlayer->Owner().SetPosition({save->sefra.x, 0, save->sefra.z});

    // Goes through the same call as a loss in play, which sets loseTovi and takes him from both
    // parents.
    if (save->son == FamilySave::Son::Lost) {
        LoseToviByDanger({save->tovi.x, 0, save->tovi.z});
    } else if (save->son == FamilySave::Son::WithFather) {
        HungBabyByFather();
    } else if (save->sefraSits) {
        // While she sits, the son is not carried but placed half a unit beside her.
        toviPlayer->Owner().SetPosition({save->sefra.x + 0.5f, 0, save->sefra.z});
    } else {
        HungBabyByMother();
    }

    sefraPlayer->sefraNeeds.shiwu = save->sefra.shiwu;
    sefraPlayer->sefraNeeds.water = save->sefra.water;
    sefraPlayer->toviNeeds.shiwu = save->tovi.shiwu;
    sefraPlayer->toviNeeds.water = save->tovi.water;
}

std::optional<std::string> SefraManager::GetFamilySaveData() const {
    // Before the restore the figures do not yet hold the stored state, so there is nothing to
    // save.
    if (!FamilyActive() || !restored) return std::nullopt;

    using Son = FamilySave::Son;
    const auto member = [](engine::Vec3 place, const SefraPlayer::Needs& needs) {
        return FamilySave::Member{place.x, place.z, needs.shiwu, needs.water};
    };
    // The son counts as with his mother also when he is merely beside her; on loading, sefraSits
    // tells the two cases apart. His place is written as 0,0 unless he is lost.
    const FamilySave save{
        .son = loseTovi                         ? Son::Lost
               : Father().Arms().CarriesChild() ? Son::WithFather
                                                : Son::WithMother,
        .sefraSits = sefraPlayer->isSit,
        .sefra = member(sefraPlayer->Position(), sefraPlayer->sefraNeeds),
        .tovi = member(loseTovi ? toviPlayer->Position() : engine::Vec3(0), sefraPlayer->toviNeeds),
    };
    return save.ToText();
}

// Following and sleep

void SefraManager::CheckFollowBtnShow() {
    if (FamilyActive()) sefraPlayer->CheckFollowBtnShow();
}

void SefraManager::LetSefraFollow() {
    if (!FamilyActive()) return;
    RemoveToviBlood();
    // A sleeping son keeps her from being asked at all. When she does set off, she picks him up,
    // unless he is lost or the father has him.
    if (toviPlayer->inSleep || !sefraPlayer->ToFollowBrannoc()) return;
    if (loseTovi || Father().Arms().CarriesChild()) return;
    toviPlayer->BeHung();
    sefraPlayer->ToHungTovi(toviSprite);
}

void SefraManager::SetSefraTasking(bool talking) {
    if (sefraPlayer) sefraPlayer->SetTalking(talking);
}

// For a spot at z 10 she lies at 10.5 and the son at 10.3. A son in the father's arms is laid down
// whether she comes or not; one on the ground only if she comes and is less than 5 from him.
void SefraManager::GoToSleep(engine::Vec3 spot, bool faceRight) {
    if (!FamilyActive()) return;
    RemoveToviBlood();
    const bool sheComes = sefraPlayer->GoToSleep({spot.x, 0, spot.z + 0.5f}, faceRight);

    const engine::Vec3 cot{spot.x, 0, spot.z + 0.3f};
    if (Father().Arms().CarriesChild()) {
        toviPlayer->ToSleep(cot, faceRight);
        // This only empties the father's arms; loseTovi stays unset.
        Father().ToLoseTovi();
    } else if (sheComes && !sefraPlayer->hungTovi &&
               engine::Distance(sefraPlayer->Position(), toviPlayer->Position()) < kWithinReach) {
        toviPlayer->ToSleep(cot, faceRight);
    }
}

void SefraManager::SystemToviSleep(engine::Vec3 spot, bool faceRight) {
    if (!FamilyActive()) return;
    RemoveToviBlood();
    toviPlayer->ToSleep(spot, faceRight);
}

// Carrying the son

void SefraManager::HungBabyByMother() {
    if (!FamilyActive()) return;
    // The bars stay on the target they were shown with, so they are hidden before the son changes
    // hands.
    RemoveToviBlood();
    toviPlayer->BeHung();
    sefraPlayer->ToHungTovi(toviSprite);
    // Called whoever had him before, so that he is not left with two holders.
    Father().ToLoseTovi();
}

void SefraManager::HungBabyByFather() {
    // During a chase the father cannot take him out of her arms, though he may still pick him up
    // from elsewhere.
    if (!FamilyActive() || (sefraPlayer->hungTovi && Father().Mind().IsChased())) return;
    RemoveToviBlood();
    toviPlayer->BeHung();
    Father().ToHungTovi(toviSprite);
    sefraPlayer->ToLoseTovi();
    sefraPlayer->CleanNextSpeakWord();
}

// Brings the son to his mother. If the father carries him and the given distance is over 5, she is
// first set down one unit beside the father, on the side where she already was.
void SefraManager::HungToviInDanger(float distance) {
    if (!FamilyActive() || loseTovi) return;
    if (Father().Arms().CarriesChild()) {
        if (distance > kWithinReach) {
            const float side = sefraPlayer->Position().x > Father().Position().x ? 1 : -1;
            sefraPlayer->Owner().SetPosition(Father().Position() + engine::Vec3(side, 0, 0));
        }
        ActionManager::instance->dropBtn->SetActive(false);
    }
    HungBabyByMother();
}

// A second call is ignored, so the son stays at the place where he was first lost.
void SefraManager::LoseToviByDanger(engine::Vec3 point) {
    if (!FamilyActive() || loseTovi) return;
    loseTovi = true;
    sefraPlayer->ToLoseTovi();
    Father().ToLoseTovi();
    toviPlayer->ToBeLose(point);
}

// Food, water and the camp

void SefraManager::EatWuping(float shiwu, float water, FamilyMember member, Wuping item) {
    if (FamilyActive()) sefraPlayer->EatWuping(shiwu, water, member, item);
}

void SefraManager::AutoEatWuping(float shiwu, float water, FamilyMember member) {
    if (FamilyActive()) sefraPlayer->AutoEatWuping(shiwu, water, member);
}

// Without a family the share is 1, a full bar, so nobody seems to be hungry.
float SefraManager::GetShiwuBili(FamilyMember member) const {
    return FamilyActive() ? sefraPlayer->NeedsOf(member).ShiwuBili() : 1;
}

float SefraManager::GetWaterBili(FamilyMember member) const {
    return FamilyActive() ? sefraPlayer->NeedsOf(member).WaterBili() : 1;
}

void SefraManager::DrinkWaterEnd() {
    if (FamilyActive()) sefraPlayer->DrinkWaterEnd();
}

// Remembers the fire only if she is within 3 of it; being further off does not clear an earlier
// one.
void SefraManager::CheckSefraEnterFire(engine::Vec3 position, engine::Ref<FireWupi> fire) {
    if (FamilyActive() && engine::Distance(sefraPlayer->Position(), position) < kFireRange)
        sefraPlayer->lastFire = fire;
}

// The id is compared so that the end of some other fire leaves hers alone.
void SefraManager::RemoveSefraLastFire(engine::ObjectId id) {
    if (FamilyActive() && sefraPlayer->lastFire && sefraPlayer->lastFire->Owner().Id() == id) {
        sefraPlayer->lastFire = nullptr;
    }
}

void SefraManager::RemoveSefraLastYingdi(engine::ObjectId id) {
    if (FamilyActive() && sefraPlayer->lastYingdi && sefraPlayer->lastYingdi->Owner().Id() == id) {
        sefraPlayer->lastYingdi = nullptr;
    }
}

void SefraManager::ClearAutoEatFail(engine::Ref<BaseYingdiWupi> camp) {
    // Without the test of camp, a null camp would match a wife who has no last camp.
    if (FamilyActive() && camp && sefraPlayer->lastYingdi == camp) sefraPlayer->ClearAutoEatDrinkFail();
}

// Speech

void SefraManager::SefraSelfTalk(BrannocTalkType occasion) {
    if (FamilyActive()) sefraTalkEnity->SefraTalk(occasion);
}

// Hands her a line to say later. It is dropped, not kept, when the son is lost, she sits, or she
// is 10 or more away.
void SefraManager::SefraSpeekTextWait(std::string_view text, bool showBirdEyes) {
    if (!FamilyActive() || loseTovi || sefraPlayer->isSit || GetBrannocToSefraDistance() >= kInSight) return;
    sefraPlayer->SetNextSpeakWord(std::string(text), false);
    sefraPlayer->willShowBirdEyes = showBirdEyes;
}

void SefraManager::SefraSpeekText(std::string_view text, float seconds) {
    if (!FamilyActive() || GetBrannocToSefraDistance() >= kInEarshot) return;
    // Her side is read at the moment of speaking, and standing level with him counts as being on
    // his left.
    const bool right = sefraPlayer->Position().x <= Father().Position().x;
    LookTextManager::instance->LookOtherPeopleText(right, text, seconds, sefraPlayer->mousePoint);
}

// The direction is seen from the father, with positive x as east and positive z as north.
std::string SefraManager::GetSomeThingFangxiang(engine::Vec3 point) const {
    return LangUtil::Pick(CompassWord(point - Father().Position()));
}

std::optional<std::string> SefraManager::GetLoseToviFangxiang() const {
    if (!loseTovi || !toviPlayer) return std::nullopt;
    return GetSomeThingFangxiang(toviPlayer->Position());
}

// The bars

void SefraManager::ShowSefraBloodByClick() {
    // A click needs no nearness, unlike ShowSefraBlood. If she carries the son, his bars appear
    // too, at a point of their own.
    if (!GetSefraCanMove()) return;
    ShowBars(FamilyMember::Sefra, sefraPlayer->sefraBloodTarget);
    if (sefraPlayer->hungTovi) ShowBars(FamilyMember::Tovi, sefraPlayer->toviBloodTarget);
}

void SefraManager::ShowToviBloodByClick() {
    if (FamilyActive() && !toviPlayer->inSleep) ShowBars(FamilyMember::Tovi, toviPlayer->toviBloodTarget);
}

void SefraManager::ShowSefraBlood() {
    if (PlayerSeesBars() && sefraPlayer->canMove) ShowBars(FamilyMember::Sefra, sefraPlayer->sefraBloodTarget);
}

// The bars go to whoever has the son: her point, the father's, or the son himself, who shows none
// while asleep.
void SefraManager::ShowToviBlood() {
    if (!PlayerSeesBars()) return;
    if (sefraPlayer->hungTovi) {
        ShowBars(FamilyMember::Tovi, sefraPlayer->toviBloodTarget);
    } else if (Father().Arms().CarriesChild()) {
        ShowBars(FamilyMember::Tovi, Father().ChildBarPoint());
    } else {
        ShowToviBloodByClick();
    }
}

void SefraManager::RemoveToviBlood() {
    toviBloodBox->HideBlood();
}

bool SefraManager::PlayerSeesBars() const {
    return FamilyActive() && GetBrannocToSefraDistance() < kInSight;
}

// The shares are read once here, so bars already on show do not follow later eating or drinking.
void SefraManager::ShowBars(FamilyMember member, engine::Ref<engine::Object> target) {
    const engine::Ref<NpcBloodBox> box = member == FamilyMember::Tovi ? toviBloodBox : sefraBloodBox;
    box->ShowBlood(GetShiwuBili(member), GetWaterBili(member), target);
}
