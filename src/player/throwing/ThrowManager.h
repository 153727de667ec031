#pragma once

#include <span>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "player/throwing/ThrowType.h"

class BaseThrowWupi;

/// Keeps landed stones, forks and arrows in three fixed pools, whose slot numbers both games of an online pair share,
/// and plays the small effects of fights and water. Unknown types and slots from the partner are ignored.
class ThrowManager : public engine::Singleton<ThrowManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    void ShowStone(engine::Vec3 at, bool inWater);
    void ShowZuzi(engine::Vec3 at, bool isRight, bool inWater, engine::Ref<engine::Object> target);
    void ShowArrow(engine::Vec3 at, bool isRight, bool inWater, engine::Ref<engine::Object> target);
    /// Here and in the partner's game.
    void ShowBrokenThrowObj(ThrowType type, float x, float z);
    /// Only here.
    void ShowOnlineBrokenThrowObj(ThrowType type, float x, float z);
    void ShowThrowThingOnline(ThrowType type, int id, bool isRight, engine::Vec3 at, bool inWater);
    void PickUpThrowToServer(ThrowType type, int id);
    void PickUpOnlineThrowToClient(ThrowType type, int id);

    void ShowWaterSlash(engine::Vec3 at);
    void ShowThrowDownSound(engine::Vec3 at);
    void ShowMissObj(engine::Vec3 at);
    void ShowAnimalBloods(engine::Vec3 at);
    void ShowAnimalBloodBox(engine::Vec3 at, int nowblood, int totalblood);

private:
    using Pool = std::vector<engine::Ref<BaseThrowWupi>>;

    std::span<const engine::Ref<BaseThrowWupi>> PoolOf(ThrowType type) const;
    engine::Ref<BaseThrowWupi> Slot(ThrowType type, int id) const;
    /// The first free slot, or else the one that lies farthest away.
    int ChooseSlot(ThrowType type, engine::Vec3 at) const;
    void ShowLanded(ThrowType type, engine::Vec3 at, bool isRight, bool inWater, engine::Ref<engine::Object> target);
    void FadeBloodBox();

    Pool stones, zuzis, arrows;
    engine::Ref<engine::AudioSource> waterSlashSource, throwDownSouce;
    engine::Ref<engine::Object> missObj, bloodBoxTran;
    engine::Ref<engine::SpriteRenderer> bloods, bloodBoxBack, bloodBoxFront;
    float showBloodTime = 0, showMissTime = 0, bloodBoxTime = 0;
};
