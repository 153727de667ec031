#pragma once

#include <vector>

#include "world_objects/BaseWupi.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

/// A land mine (dilei): unseen until stepped on, and then a second from going off. Each showing may arm it anew.
class DileiWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

private:
    /// Changes the opacity at this rate for a second.
    engine::Sequence Fade(float perSecond);
    engine::Sequence BurnFuse();
    void SetOpacity(float value);
    void Bomb();

    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    engine::Ref<engine::AudioSource> yujingAudio;  ///< The warning.
    engine::SequenceId countdown{};
    float opacity = 0;
    bool playerIn = false;
};
