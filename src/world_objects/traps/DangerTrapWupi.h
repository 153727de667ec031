#pragma once

#include "core/Wuping.h"
#include "world_objects/building/Wear.h"
#include "world_objects/placing/PlacedWupi.h"

namespace engine {
class AudioSource;
class Particles;
}  // namespace engine
class BaseAI;

/// Holds a predator, which tries to break free every few seconds and is wounded each time it fails. Wounds, deaths and
/// escapes all age the trap. Online, the game that caught the animal runs the struggle.
class DangerTrapWupi : public PlacedWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;
    void SureToPut() override;

    bool CheckCanCatchAnimal() const { return buildFinished && hasCatch == Holding::Nothing && !isBorken; }
    /// Closes on the animal, unless another trap holds it.
    bool SetCatchingAnimal(BaseAI& animal);

    /// Upgrades it with tusks and fur.
    void UpdateDangerTrap();
    /// Takes the dead animal out.
    void GetCatchDangerAnimal();
    void SyncDoingPick() override;
    /// Recycles (huishou) it.
    void HuishouBrokenTrap();
    void SyncDoingFenjie() override;
    /// "UpdateDangerTrap", "GetCatchDangerAnimal", "BrokenTheTrap", "day|RunAway", "day|holding" or
    /// "day|2|Carcass|homeTag".
    void ChangeYingdiThings(std::string_view command) override;

    /// Where the animal is held; it shows the carcass of a restored trap.
    engine::Ref<engine::SpriteRenderer> animalTarget;

protected:
    std::string_view TagPrefix() const override { return "DangerTrap_"; }
    void Save(PlaceSave& record) const override;
    void Restore(const PlaceSave& record) override;
    void OnLeaving() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

private:
    /// Sent by number.
    enum class Holding { Nothing, Alive, Dead };
    static constexpr float kSecondsPerTry = 3;

    bool IsWornOut() const { return wear.Age() > lifeMax; }
    float EscapeChance() const;
    void Struggle();
    void LetEscape();
    void Wound();
    void Kill();
    void BrokenTheTrap();
    void ShowBroken();
    void BurstOpen();
    engine::Ref<BaseAI> ReleaseAnimal();
    void ForgetAnimal();
    void ShowCarcass();
    void RemoveCarcass();
    void TellHolding() const;
    void SetHolding(Holding value);
    void SetUpgraded(bool value);
    void FollowStruggle(std::string_view command);

    Wear wear;
    int lifeMax = 0;
    engine::Ref<engine::Object> trapNormal, trapBefore, trapAfter, trapBroken, dangerUpdate, peopleOutObj;
    engine::Ref<engine::Object> updateTrapBtn, brokenBtn;
    engine::Ref<engine::Particles> explodeSystem;
    engine::Ref<engine::AudioSource> audioBrokenSource;

    Holding hasCatch = Holding::Nothing;
    engine::Ref<BaseAI> animalAi;
    bool caughtHere = false;           ///< `animalAi` was set, even if it reads as none by now.
    Wuping catchAnimal{};              ///< The carcass.
    std::string onlineAnimalCatchTag;  ///< The home of an animal that died in the partner's game.
    float dangerCheckTime = kSecondsPerTry;
    bool isBorken = false;
    bool isUpdateDanger = false;
};
