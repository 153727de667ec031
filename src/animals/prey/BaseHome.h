#pragma once

#include <limits>

#include "engine/scene/Component.h"

class BaseAI;

/// Seconds that frightened prey stays in its burrow.
namespace AnimalRetTime {

inline constexpr float FrogTime = 10;
inline constexpr float TuziTime = 30;
inline constexpr float SijiaosheTime = 15;
inline constexpr float PangxieTime = 20;
inline constexpr float TrainingFrogTime = 3;
inline constexpr float Never = std::numeric_limits<float>::infinity();

}  // namespace AnimalRetTime

/// A burrow: it takes in its own animal when that arrives frightened, and lets it out after a while. It sits beside
/// the animal and not above it, because an object's colliders do not meet those of its children.
class BaseHome : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool frogGone = false;  ///< The animal is inside.

protected:
    explicit BaseHome(float returnSeconds) : returnSeconds(returnSeconds) {}

    virtual void LetOut();

    engine::Ref<BaseAI> dweller;

private:
    float returnSeconds;
    float frogGoneTime = 0;  ///< Seconds until it comes out.
};

class FrogHome : public BaseHome {
public:
    FrogHome();

private:
    void LetOut() override;
};

/// A burrow that differs only in its delay.
template <const float& ReturnSeconds>
class Burrow : public BaseHome {
public:
    Burrow() : BaseHome(ReturnSeconds) {}
};

class TuziHome : public Burrow<AnimalRetTime::TuziTime> {};
class TuboshuHome : public Burrow<AnimalRetTime::TuziTime> {};
class HuangyouHome : public Burrow<AnimalRetTime::TuziTime> {};
class XiyiHome : public Burrow<AnimalRetTime::TuziTime> {};
class YezixieHome : public Burrow<AnimalRetTime::TuziTime> {};
class SongshuHome : public Burrow<AnimalRetTime::Never> {};
class SijiaosheHome : public Burrow<AnimalRetTime::SijiaosheTime> {};
class LangzhuHome : public Burrow<AnimalRetTime::SijiaosheTime> {};
class XieziHome : public Burrow<AnimalRetTime::SijiaosheTime> {};
class PangxieHome : public Burrow<AnimalRetTime::PangxieTime> {};
class JijuxieHome : public Burrow<AnimalRetTime::PangxieTime> {};
