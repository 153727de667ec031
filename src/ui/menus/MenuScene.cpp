/*
 * Holds what the menu scenes share: their sounds, and a start that clears what a game may have
 * left behind, such as online mode, a changed time scale or another frame rate.
 */
#include "ui/menus/MenuScene.h"

#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/Engine.h"

namespace {

constexpr int kMenuFrameRate = 30;

}  // namespace

void MenuScene::Bind(engine::Fields& field) {
    field("audioSource", audioSource);
    field("comeJiemianClip", comeJiemianClip);
    field("comBtnClickClip", comBtnClickClip);
    field("comCancelClip", comCancelClip);
}

void MenuScene::OnCreate() {
    OnlineConstants::OnlineType = OnlineConstants::kOffline;
    OnlineConstants::UseRelay = false;
    engine::Time::SetScale(1);
    engine::SetTargetFrameRate(kMenuFrameRate);
    ResetLanguageText();
}

void MenuScene::LeaveFor(std::string_view scene) const {
    // Does not use audioSource, which belongs to the scene being left.
    engine::Audio::PlayOnce(comBtnClickClip);
    engine::Scenes::Load(scene);
}

void MenuScene::Play(engine::AudioClip clip) {
    audioSource->clip = clip;
    SoundUtil::Play(audioSource);
}
