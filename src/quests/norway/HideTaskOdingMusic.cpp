/*
 * Plays one clip with the background muted, then restores the background and destroys its own
 * object, so callers create it, start one tune and need not clean up.
 */
#include "quests/norway/HideTaskOdingMusic.h"

#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "level/sound/ScenePlayBackSound.h"
#include "quests/norway/HideTaskOdinLevel7.h"

namespace {

constexpr float kSecondsOfSilence = 1;

void SetBackground(float volume) {
    // The background player may be absent, and then the tune plays without muting anything.
    if (ScenePlayBackSound::instance) ScenePlayBackSound::instance->SetVolumn(volume);
}

}  // namespace

void HideTaskOdingMusic::Bind(engine::Fields& field) {
    field("odinMusic", odinMusic);
    field("odinStart", odinStart);
    field("shuqin1", shuqin1);
    field("shuqin2", shuqin2);
    field("shuqin3", shuqin3);
    field("shuqin4", shuqin4);
}

void HideTaskOdingMusic::PlayOdinStart() {
    After(Play(odinStart), [this] { EndTheMusic(); });
}

void HideTaskOdingMusic::PlayShuqin(engine::Ref<HideTaskOdinLevel7SuqinEnity> harp) {
    shuqinEnity = harp;
    // Draws 0 to 7, two numbers for each piece: a 5 picks shuqin3.
    const int draw = engine::Random::Range(0, 8);
    const engine::AudioClip piece = draw < 2 ? shuqin1 : draw < 4 ? shuqin2 : draw < 6 ? shuqin3 : shuqin4;
    After(Play(piece), [this] { EndShuqinMusic(); });
}

float HideTaskOdingMusic::Play(engine::AudioClip clip) {
    odinMusic->clip = clip;
    SoundUtil::Play(odinMusic);
    SetBackground(0);
    // A clip of 30 s gives 31, which callers use as the delay before their ending.
    return clip.Length() + kSecondsOfSilence;
}

void HideTaskOdingMusic::EndTheMusic() {
    SetBackground(1);
    Owner().Destroy();
}

void HideTaskOdingMusic::EndShuqinMusic() {
    SetBackground(1);
    // The harp may have gone during the piece; the background must come back regardless.
    if (shuqinEnity) shuqinEnity->EndPlayMusic();
    Owner().Destroy();
}
