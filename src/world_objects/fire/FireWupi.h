#pragma once

#include <array>

#include "core/Wuping.h"
#include "world_objects/placing/PlacedWupi.h"

namespace engine {
class AudioSource;
class Particles;
class WorldText;
}  // namespace engine
class FireCicleEnity;
class PeoplePlayer;

/// A camp fire. It burns down through three sizes, faster in the rain unless it has a shelter, and leaves the save
/// once it is out. Online, the host's fire decides the size.
class FireWupi : public PlacedWupi {
public:
    /// The values of `fireScale`.
    static constexpr float kBig = 2.5f, kMiddle = 1.75f, kSmall = 1, kOut = 0;

    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionEnter(engine::Collider& other) override;

    void FinishToBuild() override;
    std::optional<PlaceSave> GetPlaceSave() override;
    /// A size, or "UpdateFire".
    void ChangeYingdiThings(std::string_view command) override;

    /// Burns one piece of firewood; refuses with a remark while the fire is big.
    void ToBigFire();
    /// One size up, with wood that the wife has brought.
    void SefraToBigFire() { RaiseOneSize(); }
    /// Builds the rain shelter.
    void UpdateFire();
    /// Takes the shelter of a dead fire back.
    void ReGet();
    void OpenOnlineBoard();
    /// The signal that an online game is open here.
    void SmokeToBlack();

    bool CanCook() const { return buildFinished && fireScale >= kSmall; }
    bool HaveSideFire() const { return lifeTime > 0; }
    void SetButtonsHide() { ShowButtons(false); }
    void ShowCookThing(Wuping dish);
    void HideCookThing();
    /// On the way to a fire to cook, or at it. Fires ignore the player meanwhile.
    static bool IsGoingToCook(const PeoplePlayer& player);

    /// Burns that many seconds at once, but never goes out by it.
    void FastPlayFire(float seconds);
    void SetFireScale(float scale);

    float lifeTimeMax = 440;
    float lifeTime = 440;  ///< Seconds of burning left.
    float fireScale = kBig;
    bool isUpdateFire = false;  ///< It has a shelter.
    /// Where the player and the second player sit to cook.
    engine::Ref<engine::Object> sitPoint, player2Point;

protected:
    std::string_view TagPrefix() const override { return "Fire_"; }
    void Save(PlaceSave& record) const override;
    void Restore(const PlaceSave& record) override;
    void OnStanding() override;
    void OnLeaving() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

private:
    /// How one size of the fire looks and sounds.
    struct Flames {
        void Bind(engine::Fields& field);

        engine::Ref<engine::Object> look;
        float flameSize = 0, sparkSize = 0, glowSize = 0, smokeSize = 0, flameLife = 0;
        float volume = 1;
    };

    void CheckPlayerDistance();
    void RaiseOneSize();
    void ApplyScale(float scale);
    void ShowFlames(const Flames& flames);
    void GoOut();
    void PutUpShelter();
    void AdvanceQuests();

    std::array<Flames, 3> sizes;  ///< Big, middle, small.
    engine::Ref<engine::Object> fireNoObj, fireHidden;
    engine::Ref<engine::Object> fireObj;  ///< The flames, which show only while the player is near.
    engine::Ref<engine::Particles> mainFx, sparkFx, glowFx, smokeFx;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Object> otherButtons, onlineBtn, hideFireBtn, addWoodBtn;
    engine::Ref<engine::SpriteRenderer> cookThingObj;
    engine::Vec3 cookBigFirePos{0}, cookSmallFirePos{0};
    engine::Ref<engine::WorldText> showTimeObject;
    engine::Ref<FireCicleEnity> fireCicleEnity;

    bool showsTime = false;
    float checkPeopleTime = 0;
};
