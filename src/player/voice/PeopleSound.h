#pragma once

#include "engine/audio/Audio.h"

/// A character's sounds, and the player's also those of the level's boards. Each replaces the one that is playing.
class PeopleSound : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void PlayJiemianBoard() { Once(comeJiemianClip); }  ///< A board opens.
    void PlayBtnClickBoard() { Once(comBtnClickClip); }
    void PlayCancelBoard() { Once(comCancelClip); }
    void PlayOpenDitu() { Once(openDituClip); }  ///< A map or a page.
    void PlayTaskDoing() { Once(taskDoingClip); }
    void PlayOpenPackage() { Once(openPackageClip); }
    void PlayHurtAudio() { Once(hurtClip); }
    void PlayCaijiAudioNoLoop() { Once(caijiClip); }

    void PlayEatAudio() { Loop(eatClip); }
    void PlayDrinkAudio() { Loop(drinkClip); }
    void PlayWalkWaterAudio() { Loop(walkWaterClip); }
    void PlayWalkGrassAudio() { Loop(walkGrassClip); }
    void PlayCaijiAudio() { Loop(caijiClip); }  ///< Gathering by hand.
    void PlayCaijiKnifeAudio() { Loop(caijiKnifeClip); }
    void PlayCaijiAxAudio() { Loop(caijiAxClip); }
    void PlayCaijiDuanzaoAudio() { Loop(duanzaoClip); }  ///< Forging.
    void PlayCaijiWadiAudio() { Loop(caijiWadiClip); }   ///< Digging.
    void PlaySleepAudio() { Loop(sleepClip); }
    void EndAudio();

private:
    void Once(engine::AudioClip clip);
    void Loop(engine::AudioClip clip);

    engine::Ref<engine::AudioSource> audioSouce;
    engine::AudioClip caijiClip, caijiKnifeClip, caijiAxClip, caijiWadiClip, duanzaoClip, sleepClip, walkWaterClip,
        walkGrassClip, eatClip, drinkClip, hurtClip, openPackageClip, openDituClip, comeJiemianClip, comBtnClickClip,
        comCancelClip, taskDoingClip;
};

namespace survivor {
/// The sounds of the survivor in play (`PeoplePlayer::instance`), for a file that needs nothing else of him.
PeopleSound& Sounds();
}  // namespace survivor
