#pragma once

#include "engine/audio/Audio.h"

/// What the managers of the title and of level select share. Their sounds use one source, and so cut each other off.
class MenuScene : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    /// Menus are offline, unpaused, and run at 30 frames a second.
    void OnCreate() override;

    /// After the settings changed the language.
    virtual void ResetLanguageText() = 0;

    /// Loads another scene, with a click that outlasts this one.
    void LeaveFor(std::string_view scene) const;

    /// A screen (jiemian) opens.
    void PlayJiemianSound() { Play(comeJiemianClip); }
    void PlayCancelSound() { Play(comCancelClip); }
    void PlayBtnClickSound() { Play(comBtnClickClip); }

protected:
    void Play(engine::AudioClip clip);

private:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip comeJiemianClip, comBtnClickClip, comCancelClip;
};
