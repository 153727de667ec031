/*
 * Wraps the shared managers for one quest line. The stage lives in HideTaskManager, so each call
 * reads or writes it there and nothing is kept here. Talk is a timed sequence that moves the
 * bubble between two speakers.
 */
#include "quests/ghostdom/FindAolufei.h"

#include "animals/family/SefraManager.h"
#include "core/LangUtil.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "hud/LookTextManager.h"
#include "player/PeoplePlayer.h"
#include "quests/HideTaskManager.h"

int FindAolufei::Current() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::FindAolufei);
}

void FindAolufei::RaiseTo(Stage stage) {
    HideTaskManager::instance->SetTaskToEnd(HideTask::FindAolufei, stage);
}

void FindAolufei::RaiseWithTip(Stage stage) {
    HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::FindAolufei, stage);
}

void FindAolufei::Say(const Phrase& words, float seconds) {
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(words), seconds);
}

// The span is read again after each wait, so the array behind it must outlive the sequence; an
// array with static storage does.
engine::Sequence FindAolufei::Talk(engine::Ref<engine::Object> mouth, std::span<const Line> lines) {
    for (const Line& line : lines) {
        if (line.speaker == Speaker::Other) {
            LookTextManager::instance->SetOtherMouse(mouth);
            LookTextManager::instance->ShowOtherText(LangUtil::Pick(line.words), line.shown);
        } else {
            LookTextManager::instance->ResetMouse();
            Say(line.words, line.shown);
        }
        // The wait counts from the moment the line appears: shown 3 and next 4 leave one second of
        // silence.
        co_await engine::Seconds(line.next);
    }
    // A sequence stopped before this point leaves the bubble with the other speaker, so whoever
    // stops it must reset it.
    LookTextManager::instance->ResetMouse();
}

void FindAolufei::HoldPlayer(bool held) {
    PeoplePlayer& player = *PeoplePlayer::instance;
    if (!held) return player.EndsScene();
    player.StartsScene();
    player.ToIdle();
}

void FindAolufei::PauseWife(bool paused) {
    if (SefraManager::instance) SefraManager::instance->SetSefraTasking(paused);
}

bool FindAolufei::IsFreePlayer(const engine::Collider& other) {
    return other.HasTag(Tags::Player) && !other.IsTrigger() && !PeoplePlayer::instance->Mind().IsChased();
}
