/*
 * Plays a character's clips through one shared audio source, so a new sound takes the place of the
 * last. The Play methods of the class choose a clip and pass it to Once or Loop.
 */
#include "player/voice/PeopleSound.h"

#include "core/SoundUtil.h"
#include "engine/Basics.h"

void PeopleSound::Bind(engine::Fields& field) {
    field("audioSouce", audioSouce);
    field("caijiClip", caijiClip);
    field("caijiKnifeClip", caijiKnifeClip);
    field("caijiAxClip", caijiAxClip);
    field("caijiWadiClip", caijiWadiClip);
    field("duanzaoClip", duanzaoClip);
    field("sleepClip", sleepClip);
    field("walkWaterClip", walkWaterClip);
    field("walkGrassClip", walkGrassClip);
    field("eatClip", eatClip);
    field("drinkClip", drinkClip);
    field("hurtClip", hurtClip);
    field("openPackageClip", openPackageClip);
    field("openDituClip", openDituClip);
    field("comeJiemianClip", comeJiemianClip);
    field("comBtnClickClip", comBtnClickClip);
    field("comCancelClip", comCancelClip);
    field("taskDoingClip", taskDoingClip);
}

void PeopleSound::Once(engine::AudioClip clip) {
    // The clip is set first, because SoundUtil receives only the source and plays what it holds.
    audioSouce->clip = clip;
    SoundUtil::Play(audioSouce);
}

void PeopleSound::Loop(engine::AudioClip clip) {
    audioSouce->clip = clip;
    SoundUtil::PlayLoop(audioSouce);
}

// Stops whatever the source is playing, a single sound as well as a loop; a loop needs this call
// or another sound to end it.
void PeopleSound::EndAudio() {
    SoundUtil::Stop(audioSouce);
}
