#pragma once

#include "core/Phrase.h"
#include "core/Wuping.h"
#include "world_objects/BaseWupi.h"

namespace engine {
class AudioSource;
class RotationTween;
class ScaleTween;
}  // namespace engine
class HuluBaoshiEnity;

/// One of the seven talking gourds (hulu). At the quest's stage `myEnd` it awaits its gem, at the next it sets its
/// trial, and once that is passed it goes into the bag. It saves nothing: its look follows from the stage.
class BaseHuluWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

    /// Its gem is in the socket: it wakes.
    void PutBaoshiOn();
    /// The player did something that may pass the trial. Counts only while this gourd's trial is open.
    void TryDoing();

protected:
    static constexpr float kAsleepScale = 0.35f;

    /// Sets the trial whenever the player comes back to it.
    virtual void SpeakMyWords() {}
    virtual void ExtraHuluPutOne() {}
    /// After the waking shake; every gourd sets its trial then, as on a touch.
    virtual void ExtraHuluEndShake() { SpeakMyWords(); }
    virtual void Attempt() {}
    virtual float BodyScale(bool hasTurn) const { return hasTurn ? 1 : kAsleepScale; }

    /// The player's touch every gourd shares: it starts the quest and makes this the gourd a try goes to.
    void BaseTriggerEnter(engine::Collider& other);
    bool IsTrialOpen() const;
    /// Borrows the player's speech bubble for one line.
    void Speak(const Phrase& line);
    /// Closes the trial, says the last words after `delay` seconds, and goes into the bag.
    void SuccessGetHulu(Phrase lastWords, float delay = 0);

    engine::Ref<engine::Object> huluObj;  ///< The body.

private:
    void Init();
    void SetAwake(bool awake);
    void SetShaking(bool shaking);
    void ShakeTheHulu();
    void EndShakeTheHulu();
    void ResetMouse();
    engine::Sequence EndSuccessGetHulu(Phrase lastWords, float delay);

    engine::Ref<HuluBaoshiEnity> baoshiEnity;
    engine::Ref<engine::Object> huluEye;
    engine::Ref<engine::ScaleTween> huluScale;
    engine::Ref<engine::RotationTween> huluRotation;
    engine::Ref<engine::AudioSource> shakeSound;
    int myEnd = 0;
    Wuping huluType{};
    bool nowSuccess = false;  ///< The trial is passed, though the stage may not have risen yet.
    bool speaking = false;    ///< It holds the bubble.
    engine::SequenceId bubbleReturn{};
};
