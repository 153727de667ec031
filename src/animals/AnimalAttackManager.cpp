/*
 * Takes a raid from Idle through Announced to Running and back. OnCreate stocks the raiders'
 * homes, CheckComeAnimalAttack weighs the camp and announces, and OnFrame then polls until the
 * player has settled for the night. Once running, the raid steals at intervals and ends when the
 * last raider reports out or the longest life is over. The quest fight takes the same path with
 * inTask set, which lifts the wait for night, stops the thefts and adds a verdict at the end.
 */
#include "animals/AnimalAttackManager.h"

#include <algorithm>

#include "animals/BaseHomeWupi.h"
#include "animals/HideTaskOdinLevel5.h"
#include "animals/Other2DSound.h"
#include "animals/raids/RaidRules.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "hud/GMManager.h"
#include "hud/LookTextManager.h"
#include "level/DayManager.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "progress/HideTaskManager.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/camp/StoreWupingManager.h"
#include "world_objects/gathering/BaseFloorWupi.h"

namespace Random = engine::Random;

namespace {

constexpr float kFirstCheckSeconds = 5;
constexpr float kSecondsBeforeThefts = 40, kLaterFirstTheftSeconds = 15;
constexpr int kLastRaidDay = 9990;
constexpr int kTrialStage = 12, kTrialWolves = 5;
constexpr Phrase kLosses{"丢失{}", "丟失{}", "Lose{}"};

// A kind that is not in the table scores 0, which adds nothing to the camp's worth and makes a
// carcass unwanted.
int ScoreOf(Wuping kind) {
    const WupingCounts& scores = RaidRules::WupingScoreMap();
    const auto entry = scores.find(kind);
    return entry == scores.end() ? 0 : entry->second;
}

/// The placed thing as a carcass that raiders want, or none.
engine::Ref<BaseFloorWupi> AsWantedCarcass(engine::Ref<BaseWupi> placed) {
    const auto thing = placed.As<BaseFloorWupi>();
    const bool wanted = thing && Constants::floorAnimal.contains(thing->wupingName) && ScoreOf(thing->wupingName) > 0;
    return wanted ? thing : nullptr;
}

void SoundAlarm() {
    Other2DSound& sound = PeoplePlayer::instance->Alarms();
    switch (Level::Rules().raidAlarm) {
        case RaidAlarm::None: return;
        case RaidAlarm::Wolf: return sound.PlayWolfStart();
        case RaidAlarm::Hyena: return sound.PlayLiegouStart();
        case RaidAlarm::Bear: return sound.PlayBearStart();
    }
}

}  // namespace

void AnimalAttackManager::Bind(engine::Fields& field) {
    field.State("attackStatus", attackStatus);
    field.State("attackAnimalNum", attackAnimalNum);
    field.State("animals", animals);
}

void AnimalAttackManager::OnCreate() {
    const int level = GameData::gameLevel;
    animalAttackLevel = PrefsUtil::GetAnimalAttackLevel(level);
    // On the second player's game the list of homes stays empty and no check is scheduled. The
    // level is read before this, so GetAnimalAttackLevel answers there too.
    if (animalAttackLevel <= 0 || OnlineConstants::IsSecondPlayer()) return;
    for (int left = RaidRules::PackSize(animalAttackLevel, PrefsUtil::GetGameLevelDay(level)); left > 0; --left) {
        // A draw may yield nothing, so there can be fewer homes than the pack size.
        if (const auto prefab = RaidRules::DrawRaiderHome(level)) AddRaiderHome(*prefab);
    }
    After(kFirstCheckSeconds, [this] { CheckComeAnimalAttack(); });
}

void AnimalAttackManager::AddRaiderHome(std::string_view prefab) {
    const auto home = engine::Instantiate<BaseHomeWupi>(prefab);
    home->SetAnimalAttack();
    home->SetAnimalAttackReady();
    animals.push_back(home);
}

void AnimalAttackManager::CheckComeAnimalAttack() {
    // Only an idle manager may announce, or a second call would reset the counters of a raid under
    // way.
    if (OnlineConstants::IsSecondPlayer() || animalAttackLevel <= 0 || attackStatus != Status::Idle) return;
    const HealthManager& health = *HealthManager::instance;
    if (health.dayNum > kLastRaidDay || health.dayNum < PlaceManager::instance->FirstRaidDay()) return;

    // Capped by the homes at hand, because ReleaseRaider uses the raider's number as an index into
    // animals. If 6 are due and 4 homes exist, 4 come.
    const int raiders = std::min(RaidRules::RaidersFor(ScoreCamp(), health.myHealthNum, GameData::gameLevel),
                                 static_cast<int>(animals.size()));
    if (raiders < 1) return;
    Announce(raiders);
    LookTextManager::instance->ShowLookTextWithTime(LangKey::TheAnimalAttackWillCome, 4.5f);
}

int AnimalAttackManager::ScoreCamp() const {
    int score = 0;
    for (const auto& placed : PlaceManager::instance->SavedThings()) {
        if (const auto camp = placed.As<BaseYingdiWupi>()) {
            // A count below 0 is taken as 0, so it cannot lower the score. Three things of a kind
            // worth 2 add 6.
            for (const auto& [kind, count] : camp->storeThings) score += std::max(count, 0) * ScoreOf(kind);
        } else if (const auto carcass = AsWantedCarcass(placed)) {
            score += ScoreOf(carcass->wupingName);
        }
    }
    return score;
}

void AnimalAttackManager::Announce(int raiders) {
    thisAttackNum = attackAnimalNum = raiders;
    // The longest life starts from 0 again, for ReleaseRaider to raise.
    attackMaxTime = attackCurrentTime = 0;
    attackStatus = Status::Announced;
}

void AnimalAttackManager::OnFrame() {
    const float delta = engine::Time::Delta();
    if (attackStatus == Status::Announced) {
        // The conditions are looked at once in ten seconds rather than every frame, so a raid may
        // start a little after the player has settled.
        attackReadyCheckTime -= delta;
        if (attackReadyCheckTime > 0) return;
        attackReadyCheckTime = kStartCheckSeconds;
        CheckAnimalProduce();
    } else if (attackStatus == Status::Running) {
        attackCurrentTime += delta;
        // The theft clock stands still for the first 40 seconds. In the first raid it then has 18
        // to run, so things go at about 58 seconds; in later raids it has 15, which makes 55.
        // After that a theft follows every 18 seconds.
        if (attackCurrentTime > kSecondsBeforeThefts) loseWupingTime -= delta;
        if (loseWupingTime <= 0) {
            loseWupingTime = kTheftSeconds;
            // In the quest fight the clock runs on, but nothing is taken.
            if (!inTask) LoseMyWuping();
        }
        // Ends the raid even if some raiders have not reported out by then.
        if (attackCurrentTime >= attackMaxTime) EndAnimalAttack();
    }
}

void AnimalAttackManager::CheckAnimalProduce() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    // Any phase but day will do, as long as the player is by a camp or a fire.
    const bool settledForNight =
        DayManager::instance->currentType != DayPhase::Day && (player.Around().Camp() || player.Around().Fire());
    if (!inTask && !settledForNight) return;

    // Set before the raiders go out, because SetAttackAnimalNumLose ignores reports in any other
    // state.
    attackStatus = Status::Running;
    for (int index = 0; index < thisAttackNum; ++index) ReleaseRaider(index);
    if (player.ifSleeping()) player.ToSit();
    LookTextManager::instance->ShowLookText(inTask ? "......" : LangUtil::GetValue(LangKey::TheAnimalAttackHasCome));
    SoundAlarm();
}

void AnimalAttackManager::ReleaseRaider(int index) {
    const engine::Vec3 player = PeoplePlayer::instance->Position();
    const float side = Random::Range(0, 10) > 4 ? -1.f : 1.f;
    // At least 8 units to the left or right of the player, so that no raider appears on top of
    // him.
    const float x = player.x + side * Random::Range(8.f, 12.f);
    const float z = player.z + Random::Range(-8.f, 8.f);
    const float life = Random::Range(110.f, 140.f);
    // Lives of 112, 137 and 125 seconds make the raid last at most 137.
    attackMaxTime = std::max(attackMaxTime, life);
    animals[index]->Owner().SetPosition({x, 0, z});
    animals[index]->SetAnimalAttackStart(life, fmt::format("AnimalAttack_{}", index));
}

/// Each raider takes one thing: from the camps, else from the bag. If that is not enough, one carcass goes too.
void AnimalAttackManager::LoseMyWuping() {
    const WupingCounts& wanted = RaidRules::WupingScoreMap();
    const auto& placedThings = PlaceManager::instance->SavedThings();
    // Counts the raiders still in the raid, so each one driven off beforehand saves a thing. With
    // four left, camps that yield three and a bag that yields one, no carcass is touched.
    int toTake = attackAnimalNum;
    std::string losses;
    for (const auto& placed : placedThings) {
        const auto camp = placed.As<BaseYingdiWupi>();
        if (!camp || toTake <= 0) continue;
        const int left = camp->LoseWupingByAnimalAttack(toTake, wanted, losses);
        // Only a camp that lost something has a change to pass on.
        if (left < toTake) camp->SyncOnlineStoreThings();
        toTake = left;
    }
    StoreWupingManager::instance->CloseStoreListForAnimalAttack();
    if (toTake > 0) toTake = HandWupingManager::instance->LoseWupingByAnimalAttack(toTake, wanted, losses);
    if (toTake > 0) {
        const auto carcass = std::ranges::find_if(
            placedThings, [](const auto& placed) { return static_cast<bool>(AsWantedCarcass(placed)); });
        if (carcass != placedThings.end()) AsWantedCarcass(*carcass)->RemoveForAnimalAttack(losses);
    }
    // Nothing worth stealing was found, so there is neither sound nor message.
    if (losses.empty()) return;
    HandWupingManager::instance->PlayAddThingSound(Wuping::BigMeatFresh);
    GMManager::instance->ShowText(LangUtil::Format(kLosses, losses), 3);
}

void AnimalAttackManager::SetAttackAnimalNumLose() {
    // The test of the state comes first, so that a late report does not lower the count outside a
    // raid.
    if (attackStatus != Status::Running || --attackAnimalNum > 0) return;
    EndAnimalAttack();
    LookTextManager::instance->ShowLookText(LangKey::AnimalAttackIsOver);
}

void AnimalAttackManager::EndAnimalAttack() {
    // The verdict comes first and clears inTask, so the next raid is an ordinary one again.
    if (inTask) JudgeTrial();
    attackStatus = Status::Idle;
    attackAnimalNum = 0;
    attackReadyCheckTime = kStartCheckSeconds;
    loseWupingTime = kLaterFirstTheftSeconds;
    // thisAttackNum is still needed here, which is why only attackAnimalNum is cleared above. The
    // quest fight puts off the night raids in the same way.
    PlaceManager::instance->PutOffRaidsUntil(HealthManager::instance->dayNum +
                                             RaidRules::DaysUntilNextRaid(animalAttackLevel, thisAttackNum));
}

void AnimalAttackManager::ProduceAnimalShit(bool isRaider, engine::Vec3 position) {
    // Predators outside a raid draw with level 0, whatever level the player chose.
    if (const auto prefab = RaidRules::DrawDropping(isRaider ? animalAttackLevel : 0)) {
        engine::InstantiateAt(*prefab, position);
    }
}

bool AnimalAttackManager::SnowWolfTaskInit(engine::Ref<HideTaskOdinLevel5> trial) {
    if (!Level::HasQuest(HideTask::Odin) || attackStatus != Status::Idle || OnlineConstants::IsSecondPlayer())
        return false;
    if (HideTaskManager::instance->GetTaskEnd(HideTask::Odin) != kTrialStage) return false;
    while (std::ssize(animals) < kTrialWolves) AddRaiderHome(*RaidRules::DrawRaiderHome(GameData::gameLevel));
    // All homes are made ready again, including those that an earlier raid has used. With more
    // than five, only the first five send a raider.
    for (const auto& home : animals) home->SetAnimalAttackReady();
    level5 = trial;
    // Lets CheckAnimalProduce start the fight at its next look, by day and away from the camp too.
    inTask = true;
    taskHurtNum = 0;
    Announce(kTrialWolves);
    return true;
}

void AnimalAttackManager::SetTaskHurtNumAdd() {
    if (inTask) ++taskHurtNum;
}

void AnimalAttackManager::JudgeTrial() {
    inTask = false;
    // The reference is given up before the trial is called, so one fight is judged once. It may be
    // empty, and then there is nobody to tell.
    const auto trial = std::exchange(level5, nullptr);
    if (!trial) return;
    // Counts the calls to SetTaskHurtNumAdd during the fight: five pass the trial, while four
    // reset it, however the raid came to its end.
    if (taskHurtNum >= kTrialWolves) {
        trial->PassTheGame();
    } else {
        trial->ResetGame();
    }
}
