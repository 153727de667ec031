#pragma once

#include "world_objects/gourds/BaseHuluWupi.h"

// The gourds whose trial is only words and a condition.

/// Won by using the bird's-eye view beside it.
class OrangeHulu : public BaseHuluWupi {
    void SpeakMyWords() override;
    void Attempt() override;
};

/// Won by four hits.
class YellowHulu : public BaseHuluWupi {
    void SpeakMyWords() override;
    void Attempt() override;

    int hurtNum = 0;
};

/// The yellow gourd's hit zone, which breaks whatever is thrown at it.
class YellowHuluHurtEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<YellowHulu> hulu;
};

/// Won by building a fire beside it.
class GreenHulu : public BaseHuluWupi {
    void SpeakMyWords() override;
    void Attempt() override;
};

/// Cyan; won by a visit in the rain.
class QingHulu : public BaseHuluWupi {
    void SpeakMyWords() override;
    void WaitSuccess();
};

/// Purple; won by killing the worms of a plot beside it.
class ZiHulu : public BaseHuluWupi {
    void SpeakMyWords() override;
    void Attempt() override;

    bool hasSpeek = false;
};
