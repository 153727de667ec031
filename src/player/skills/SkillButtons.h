#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

/// A skill's button. After each use it is dimmed and counts down. The cool-down is not saved.
class SkillButton : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnFrame() override;

    /// The tap.
    void ShowTheSkill();
    /// "1:5" for 65 seconds.
    static std::string TimeText(float seconds);

protected:
    explicit SkillButton(float maxTime) : maxTime(maxTime) {}
    void PlaySound();

private:
    /// True, after saying why, when the skill cannot be used now.
    virtual bool Refuses();
    virtual void Use() = 0;
    void SkillIsOk();
    void ShowTimeText();

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::AudioSource> audioPlay;
    const float maxTime;
    float time = 0;  ///< Cool-down left.
    float djs = 0;   ///< Until the label is rewritten.
};

/// The bird's-eye view: shows the animals' homes on the small map.
class BirdEyesSkill : public SkillButton {
public:
    BirdEyesSkill() : SkillButton(120) {}

    /// The wife's: no checks, no cool-down.
    void ShowSkillBySefra();

private:
    bool Refuses() override;
    void Use() override;
};

/// The ground quake.
class DibaoTianxingSkill : public SkillButton {
public:
    DibaoTianxingSkill() : SkillButton(60) {}

private:
    void Use() override;
};

/// The saint's shield.
class SaintSkill : public SkillButton {
public:
    SaintSkill() : SkillButton(180) {}

private:
    void Use() override;
};
