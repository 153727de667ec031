#pragma once

#include <string_view>

#include "core/LangKey.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Graphics.h"

/// Level select's one short message, and the sound of spending golden carrots.
class ChoseTipManager : public engine::Singleton<ChoseTipManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Replaces the message that is shown.
    void ShowText(std::string_view msg, float nextTime = 3);
    void ShowText(LangKey key, float nextTime = 3);
    /// Between the top of the screen's boards and its counters, where it covers none of a board's buttons.
    void ShowTextOverBoards(LangKey key, float nextTime);
    void ShowDatabaseFault();
    void HideText();
    void PlayGoldSound();

private:
    engine::Ref<engine::Group> plate;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Vec2 usualAt{0}, overBoardsAt{0};
    float time = 0;
};
