/*
 * Answers, for the zodiac quests, which stage passes a house, whether a house is open on a given
 * day and how far the player has come. The tables are fixed; the stage itself lives in
 * HideTaskManager and the day in HealthManager, so no progress is stored here.
 */
#include "quests/nightmare/SaintSeiya.h"

#include "player/vitals/HealthManager.h"
#include "progress/HideTaskManager.h"

namespace {

constexpr int kRound = 5;

}  // namespace

// Tiancheng, Tianxie and Sheshou raise the stage by constants of their own (11, 12 and 13), so a
// change here must be made there too, whereas Mojie and Shuiping read PassStage.
const std::map<SaintHome, int> SaintSeiyaContants::saintEnd{
    {SaintHome::Baiyang, 2},  {SaintHome::Jinniu, 3}, {SaintHome::Shuangzi, 4},   {SaintHome::Juxie, 5},
    {SaintHome::Shizi, 6},    {SaintHome::Chunv, 9},  {SaintHome::Tiancheng, 11}, {SaintHome::Tianxie, 12},
    {SaintHome::Sheshou, 13}, {SaintHome::Mojie, 14}, {SaintHome::Shuiping, 16},  {SaintHome::Shuangyu, 17},
};

const std::map<SaintHome, int> SaintSeiyaContants::saintOpenDay{
    {SaintHome::Baiyang, 1}, {SaintHome::Jinniu, 2}, {SaintHome::Shuangzi, 3},  {SaintHome::Juxie, 4},
    {SaintHome::Shizi, 1},   {SaintHome::Chunv, 2},  {SaintHome::Tiancheng, 3}, {SaintHome::Tianxie, 4},
    {SaintHome::Sheshou, 1}, {SaintHome::Mojie, 2},  {SaintHome::Shuiping, 3},  {SaintHome::Shuangyu, 4},
};

// Throws std::out_of_range for a house missing from the table, while IsPassed and IsOpenOn answer
// false.
int SaintSeiya::PassStage(SaintHome home) {
    return SaintSeiyaContants::saintEnd.at(home);
}

bool SaintSeiya::IsPassed(SaintHome home, int stage) {
    const auto end = SaintSeiyaContants::saintEnd.find(home);
    return end != SaintSeiyaContants::saintEnd.end() && stage >= end->second;
}

bool SaintSeiya::IsOpenOn(SaintHome home, int dayNum) {
    const auto day = SaintSeiyaContants::saintOpenDay.find(home);
    // Day 7 gives 7 % 5 = 2, which opens Jinniu, Chunv and Mojie.
    return day != SaintSeiyaContants::saintOpenDay.end() && day->second == dayNum % kRound;
}

int SaintSeiya::Current() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::SaintSeiya);
}

int SaintSeiya::Today() {
    return HealthManager::instance->dayNum;
}

void SaintSeiya::RaiseTo(int stage) {
    HideTaskManager::instance->SetTaskToEnd(HideTask::SaintSeiya, stage);
}

void SaintSeiya::RaiseWithPointTo(int stage) {
    HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::SaintSeiya, stage);
}
