#pragma once

#include <string_view>

#include "core/LangKey.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Graphics.h"

/// Level select's one short message, and the sound of spending golden carrots.
class ChoseTipManager : public engine::Singleton<ChoseTipManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// Replaces the message that is shown.
    void ShowText(std::string_view msg, float nextTime = 3);
    void ShowText(LangKey key, float nextTime = 3);
    void ShowDatabaseFault();
    void HideText();
    void PlayGoldSound();

private:
    engine::Ref<engine::Group> plate;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::AudioSource> audioSource;
    float time = 0;
};
