#pragma once

#include "animals/prey/PreyAI.h"

/// The hare: less wary on the first level, and white where there is snow.
class TuziAI : public PreyAI {
public:
    TuziAI();

private:
    Wuping Item() const override;
    float WarningRadius() const override;
};

/// The marmot.
class TuboshuAI : public PreyAI {
public:
    TuboshuAI();
};

/// The yellow weasel, which the wife hears and frightens.
class HuangyouAI : public PreyAI {
public:
    HuangyouAI();
    void BeActive(engine::Vec3 homePos) override;
};

/// The lizard.
class XiyiAI : public PreyAI {
public:
    XiyiAI();
};

/// The skink.
class SijiaosheAI : public PreyAI {
public:
    SijiaosheAI();
};

/// The coconut crab.
class YezixieAI : public PreyAI {
public:
    YezixieAI();
};

/// The crab.
class PangxieAI : public PreyAI {
public:
    PangxieAI();
};

/// The hermit crab.
class JijuxieAI : public PreyAI {
public:
    JijuxieAI();
};

/// Prey that hurts the player who touches it alive, calm or not.
class StingingPreyAI : public PreyAI {
public:
    void OnCollisionEnter(engine::Collider& other) override;

protected:
    using PreyAI::PreyAI;
};

/// The tarantula.
class LangzhuAI : public StingingPreyAI {
public:
    LangzhuAI();
};

/// The scorpion.
class XieziAI : public StingingPreyAI {
public:
    XieziAI();
};
