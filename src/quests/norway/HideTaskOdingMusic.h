#pragma once

#include "engine/audio/Audio.h"

class HideTaskOdinLevel7SuqinEnity;

/// One tune of the Odin line: the statue's theme, or a piece on the harp (shuqin). The level's music is silent while
/// it plays and for a second after; then it removes itself.
class HideTaskOdingMusic : public engine::Component {
public:
    static constexpr std::string_view kPrefab = "Prefab/HideTask/Odin/OdinMusic";

    void Bind(engine::Fields& field) override;
    void PlayOdinStart();
    /// One of four pieces, each as likely. The harp is told when it is over, if it is still there.
    void PlayShuqin(engine::Ref<HideTaskOdinLevel7SuqinEnity> harp);

private:
    /// Plays it and gives the seconds until the level's music comes back.
    float Play(engine::AudioClip clip);
    void EndTheMusic();
    void EndShuqinMusic();

    engine::Ref<engine::AudioSource> odinMusic;
    engine::AudioClip odinStart, shuqin1, shuqin2, shuqin3, shuqin4;
    engine::Ref<HideTaskOdinLevel7SuqinEnity> shuqinEnity;
};
