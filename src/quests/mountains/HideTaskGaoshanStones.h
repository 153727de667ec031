#pragma once

#include <vector>

#include "quests/QuestRoles.h"

class HideTaskStoneThing;

/// A stone circle of GaoshanStones, closed by a barrier. Carried stones laid on its marks and offerings on its pattern
/// stones lead to its fire sign; a camp fire built on that sign burns up into a great fire, and the barrier falls.
/// The circle registers with HideTaskManager, which relays the stones and fires to it; it plays only on the host or
/// solo. Its look follows from the stage.
class GaoshanStoneCircle : public QuestStoneCircle {
public:
    static constexpr float kStoneReach = 0.3f, kFireReach = 0.45f;

    void Bind(engine::Fields& field) override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Each of its marks, in order, has one of these stones on it.
    bool CheckStonePutPoint(std::span<const engine::Ref<engine::Object>> stones) const override;
    /// A camp fire built on its fire sign.
    void CheckFirePutPoint(engine::Vec3 fire) override;
    void CheckThingsShow() override;

protected:
    /// The stages at which its fire sign shows and at which it opens.
    struct Steps {
        int sign, open;
    };
    virtual Steps StepsOf() const = 0;
    virtual void Register() = 0;
    virtual std::vector<engine::Ref<engine::Object>> Marks() const = 0;

private:
    engine::Sequence LazyLoadShowThings();
    engine::Sequence LazyLoadShowFireResultBefore();
    engine::Sequence LazyLoadShowFireResult();

    engine::Ref<engine::Object> barrObj, fireSignObj, bigFireObject, fireTarget;
    std::vector<engine::Ref<HideTaskStoneThing>> stoneThings;
};

/// The pentagon, with one carried stone.
class HideTaskGaoshanStones1 : public GaoshanStoneCircle {
public:
    void Bind(engine::Fields& field) override;

private:
    Steps StepsOf() const override;
    void Register() override;
    std::vector<engine::Ref<engine::Object>> Marks() const override { return {stoneTarget}; }

    engine::Ref<engine::Object> stoneTarget;
};

/// The triangle, with two carried stones.
class HideTaskGaoshanStones2 : public GaoshanStoneCircle {
public:
    void Bind(engine::Fields& field) override;

private:
    Steps StepsOf() const override;
    void Register() override;
    std::vector<engine::Ref<engine::Object>> Marks() const override { return stoneTarget; }

    std::vector<engine::Ref<engine::Object>> stoneTarget;
};
