#pragma once

#include <vector>

#include "world_objects/BaseWupi.h"
#include "world_objects/scenery/Drift.h"

// The kinds of world object that the player can only look at and walk past.

namespace engine {
class AudioSource;
class RotationTween;
}  // namespace engine

/// Just stands there.
class BaseStayLongWupi : public BaseWupi {};

/// Stands there, with a looping sound if it has one.
class BaseStayWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

private:
    engine::Ref<engine::AudioSource> wupiAudio;
};

/// Sways for a moment after the player has brushed past.
class BaseMoveWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    void StopSwaying();

    engine::Ref<engine::RotationTween> tweenRotation;
};

/// Floats, and drifts away from a wading player.
class BaseWaterMoveWupi : public BaseWupi {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;

private:
    Drift drift;
};

/// Draws one of two looks at each showing; while the level loads, always the other one.
class BaseRandomWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

private:
    int mainShowInt = 5;  ///< The chance of the main look, in tenths.
    engine::Ref<engine::Object> mainObj, otherObj;
};

/// A group with a gap: each showing leaves out one of its parts.
class RandomLoseOneWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

private:
    std::vector<engine::Ref<engine::Object>> objs;
};
