/*
 * Plays ambient sounds under one shared rule of day phase and rain. A single call counts down a
 * random pause, then draws the next pause and a new volume just before it plays; the loop leaves
 * that countdown unused and only steers its volume between 0 and maxVol.
 */
#include "level/sound/EnvSoundEnity.h"

#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "level/DayManager.h"
#include "level/WeatherManager.h"

void EnvSoundEnity::Bind(engine::Fields& field) {
    field("audioSouce", audioSouce);
    field("minTime", minTime);
    field("maxTime", maxTime);
    field("minVol", minVol);
    field("maxVol", maxVol);
    field("ifDaySound", ifDaySound);
    field("isHailangSound", isHailangSound);
}

void EnvSoundEnity::OnCreate() {
    ResetSound();
    if (isHailangSound) currentTime = engine::CosmeticRandom::Range(0.f, minTime);
}

void EnvSoundEnity::OnFrame() {
    // Outside its time the || skips the subtraction, so the pause stands still and later goes on
    // from where it stopped.
    if (!IsItsTime() || (currentTime -= engine::Time::Delta()) > 0) return;
    ResetSound();
    SoundUtil::Play(audioSouce);
}

bool EnvSoundEnity::IsItsTime() const {
    if (isHailangSound) return true;
    if (!DayManager::instance || WeatherManager::instance->IsPouring()) return false;
    return (DayManager::instance->currentType == DayPhase::Day) == ifDaySound;
}

void EnvSoundEnity::ResetSound() {
    currentTime = engine::CosmeticRandom::Range(minTime, maxTime);
    audioSouce->volume = engine::CosmeticRandom::Range(minVol, maxVol);
}

void EnvSoundLoop::OnCreate() {
    audioSouce->volume = 0;
}

void EnvSoundLoop::OnFrame() {
    constexpr float kVolumePerSecond = 0.2f;
    float& volume = audioSouce->volume;
    // Rising from silence to a maxVol of 1 takes 5 seconds. The test for exactly 0 below needs
    // MoveTowards to stop on its target.
    volume = engine::MoveTowards(volume, IsItsTime() ? maxVol : 0, kVolumePerSecond * engine::Time::Delta());
    if (volume > 0 && !audioSouce->IsPlaying()) SoundUtil::PlayLoop(audioSouce);
    if (volume == 0 && audioSouce->IsPlaying()) audioSouce->Stop();
}
