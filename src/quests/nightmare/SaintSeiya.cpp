#include "quests/nightmare/SaintSeiya.h"

#include <array>

#include "player/vitals/HealthManager.h"
#include "progress/HideTaskManager.h"

namespace {

struct House {
    int passStage;
    int openDay;
};

constexpr std::array<House, 12> kHouses{{
    {2, 1},   // Baiyang
    {3, 2},   // Jinniu
    {4, 3},   // Shuangzi
    {5, 4},   // Juxie
    {6, 1},   // Shizi
    {9, 2},   // Chunv
    {11, 3},  // Tiancheng
    {12, 4},  // Tianxie
    {13, 1},  // Sheshou
    {14, 2},  // Mojie
    {16, 3},  // Shuiping
    {17, 4},  // Shuangyu
}};

constexpr int kRound = 5;

}  // namespace

int SaintSeiya::PassStage(SaintHome home) {
    return kHouses.at(static_cast<std::size_t>(home)).passStage;
}

int SaintSeiya::OpenDay(SaintHome home) {
    return kHouses.at(static_cast<std::size_t>(home)).openDay;
}

bool SaintSeiya::IsPassed(SaintHome home, int stage) {
    return stage >= PassStage(home);
}

bool SaintSeiya::IsOpenOn(SaintHome home, int dayNum) {
    return OpenDay(home) == dayNum % kRound;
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
