#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/BuildThing.h"
#include "core/GameEnums.h"
#include "core/Speed.h"
#include "core/Wuping.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "player/PlayerEnums.h"
#include "player/people/Aim.h"
#include "player/people/Attention.h"
#include "player/people/Avatar.h"
#include "player/people/Carrying.h"
#include "player/people/Exposure.h"
#include "player/people/FishingLine.h"
#include "player/people/Handiwork.h"
#include "player/people/Hands.h"
#include "player/people/Harm.h"
#include "player/people/Mealtime.h"
#include "player/people/PendingWork.h"
#include "player/people/Surroundings.h"
#include "player/people/Walking.h"
#include "player/people/Wardrobe.h"
#include "player/people/WaterAndBoat.h"

namespace engine {
class Animator;
class Body;
class CharacterController;
}  // namespace engine

class BaseYingdiWupi;
class BoatWupi;
class OnlineManager;
class Other2DSound;
class PeopleActionTail;
class PeopleSound;
class ToolSound;

/// The survivor. `instance` is the local player; a second body that is an `Avatar` is the online partner's avatar,
/// which only replays what it is told and changes nothing but its own look. The poses are the animator's parameters.
/// Each group of operations below has its source file in player/people/, and its state in a component there. Others
/// ask a component through its accessor; this class orders the components' steps where an operation takes more than
/// one.
class PeoplePlayer : public engine::Singleton<PeoplePlayer> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStep() override;
    void OnControllerHit(engine::Collider& other) override;
    void OnAnimationEvent(std::string_view name) override;

    // Busy tests. They explain a refusal over the player's head; when he is free they stand him up or close his bag.
    /// True when busy. When free it may also put the hand tool away.
    bool CanLookSomething();
    /// The same, and busy also while a chest is open.
    bool DoingSomething();
    /// True when too busy for a skill. Keeps the hand tool.
    bool NoDibaoTianxing();
    /// True when the hand tool may be changed.
    bool CanHandThing();
    /// Silent: the bag is open and the player is free for one of its actions.
    bool IfCanCook() const;
    /// Silent: the player is on his feet with nothing to do and nothing open.
    bool ifCanSleep() const;

    // Small questions.
    bool IfDoPickThing() const;  ///< Carrying.
    bool ifSleeping() const;
    bool ifDrinking() const;                                                  ///< Or eating.
    engine::Ref<engine::Object> GetMousePoint() const { return mousePoint; }  ///< Where bubbles point.
    engine::Ref<engine::Object> GetHeadTopPoint() const { return headTopPoint; }
    engine::Vec3 GetPosition() const { return Position(); }
    /// To the partner's avatar; 0 without one.
    float GetNpcDistance() const;
    bool IsFarNpc() const;

    // Exposure.
    /// The level's seconds between two losses of health in the rain and at night.
    void SetHealthCuntValue(float rainPeriod, float nightPeriod);
    /// The health that so many seconds without shelter cost, in the present weather and phase of the day.
    float ExposureLoss(float seconds) const;

    // Movement and poses.
    void ResetSpeed();
    void ToIdle();
    void ToRun();
    void ToSit();
    /// Sits down instead when too hungry or thirsty to gain stamina. A yingdi is a camp.
    void ToSleep(engine::Vec3 newPos, engine::Ref<BaseYingdiWupi> sleepYingdi);
    /// The gathering pose, unless busy. The caller ends it with ToIdle.
    void ToCaiji();
    /// Stands still until the next ToIdle.
    void StopMove();
    void SetFaceRight(bool right);
    void SetPositionFaceRight(engine::Vec3 target);
    /// Gives the body its solid, full-sized collider back.
    void CheckIfInYingdiIdle();
    void SetPeopleNoCollider();

    // Water and the boat.
    void EnterWater(WaterKind kind);
    /// The player stays in the water while either list of areas holds one.
    void OutWater();
    /// Out of every water at once, as he boards or leaves a ride over it.
    void LeaveAllWater() {
        water.ForgetAreas();
        OutWater();
    }
    void ToSwim();
    void NotToSwim();
    void LeaveTheBoat();
    /// Sits in `boat`, which follows him from now on.
    void Boards(engine::Ref<BoatWupi> boat);
    /// The partner's avatar is thrown off his boat.
    void ThrownOffBoat();
    /// He enters or leaves one area of water; the open sea is kept apart from fresh water, swamp and coast.
    void CrossesWaterArea(engine::ObjectId area, bool entering, bool openSea, WaterKind kind);

    // Hurt and protection.
    void ToBeHurt(Animals animal);
    /// By a ground mine.
    void HurtByDilei();
    /// The second player's collapse; refused while he is busy.
    void ToDie();
    /// Ten seconds of invincibility (wudi).
    void ShowWudi();
    /// Freezes the player and gives the seconds it lasts; nothing when he is frozen already.
    std::optional<float> GetFrozenTime();
    /// Thaws him; he may keep a piece of the ice (bingjing).
    void AwayFromFrozen(Wuping bingjing);
    /// The ground-quake skill.
    void DoDibaoTianxing();
    /// The hint of the very first level, a little later.
    void SayFirstWords();

    // Clothes.
    /// Loads this level's clothes.
    void ClothesDayInit();
    /// Applies the day counts: looks and protection.
    void ClothesAllInit();
    /// A day's wear, or the chance of it from a hit.
    void DamageTheClothes(bool dayDamage);
    /// Puts on the item that is selected in the bag.
    void ToWearClothes(Wuping wp);
    void ToWearAtSnowMountainFirst();
    /// Draws the rain hat (douli) as the weather asks, or hides it. Says whether one is worn.
    bool CheckDouliStatus(bool shown);

    // Carrying, placing and crafting.
    /// `isBuildThing`: the object's own save record holds its position.
    void ToPickUp(engine::Ref<engine::Object> obj, engine::Sprite sprite, float scale, bool isBuildThing, Wuping wp);
    /// Takes the child in his arms, and lets go of him.
    void ToHungTovi(engine::Sprite sprite);
    void ToLoseTovi();
    void ToReadyDrop();
    void ToNotDrop();
    void ToDoingDrop();
    /// Holds a new object in front of the player as a ghost.
    void ToReadyBuild(engine::Ref<engine::Object> obj);
    void ToNotBuild();
    void ToDoingBuild();
    /// Called by the placed object once it stands.
    void ToFinishBuild();
    /// Crafts in place.
    void ReadyStayBuild(BuildThing buildThing);

    // The bag's actions. Each does nothing unless IfCanCook.
    void ToCook(Wuping wp);
    void ToEat(Wuping wp);
    void ToKill(Wuping wp);  ///< Guts a carcass.
    void ToOpen(Wuping wp);
    void ToChuizou(Wuping wp);  ///< Plays the flute.
    void ToPutWaterByBox(Wuping wp);
    void ToDrinkWaterByBox(Wuping wp);
    void ToGuolv(Wuping wp);         ///< Filters.
    void ToJinghuaWater(Wuping wp);  ///< Purifies.
    void ToGiveFishYouer();          ///< Baits the rod; the bag ends the pose.

    // Poses that their caller times and ends.
    void EatJustAction();
    /// From the water he stands in.
    void ToDrink();
    void ToPlantWaterByBox(Wuping wp);
    void EndPlantWaterByBox();
    void ToDoGiveWaterByOther(Wuping wp);
    void ToDoGiveByOther();
    void ToEndGiveWaterByOther();

    // The hands. The torch (huoba) has one to itself.
    /// The torch is toggled; anything else replaces the tool.
    void SwitchHandThing(HandThing id);
    void HuobaEndTime();
    void ChangeHuobaScale(bool ifbig);
    void DestroyTheHuobaPoint();
    void ShowDefaultTool(DefaultTool id);
    void HideDefaultTool();
    /// The Mongolian bow.
    void GetTheMengguGong();

    // Fishing.
    void TodoFishing();
    /// Ends a cast, whatever came of it, and wears the rod.
    void EndFishingAction();

    // Throwing.
    void ToReadyShoot();
    void ToThrow(HandThing id);
    /// Ends the pose.
    void ToResetShoot();
    /// Ends the aiming speed and unlocks the throw button.
    void ToResetShootFaceRight();
    /// Hides the line and does both of the above.
    void CancelAim();

    // Online.
    /// Tells a near partner which way the player faces.
    void ActionFaceRightToServer();
    /// Makes this body the partner's avatar for good; what the partner then does reaches it through AsAvatar().
    void SetThePeopleNpc(engine::Vec3 pos, int uid);

    // His parts, which the others ask and tell directly; each part's header says what it holds. A part that only he
    // changes is given out read-only. A file that needs nothing else of him includes the part's header alone, which
    // gives the survivor in play's under the same name: `survivor::Outfit()`.
    Walking& Walk() { return walking; }
    const Walking& Walk() const { return walking; }
    Attention& Mind() { return attention; }
    const Attention& Mind() const { return attention; }
    const PendingWork& Pending() const { return pending; }
    Harm& Condition() { return harm; }
    const Harm& Condition() const { return harm; }
    Surroundings& Around() { return around; }
    const Surroundings& Around() const { return around; }
    WaterAndBoat& Water() { return water; }
    const WaterAndBoat& Water() const { return water; }
    const Hands& InHands() const { return hands; }
    const Aim& Aiming() const { return aim; }
    const FishingLine& Line() const { return fishingLine; }
    const Carrying& Arms() const { return carrying; }
    /// What the weather costs him, and the fire sword that slows the night's drain.
    Exposure& Exposed() { return exposure; }
    Wardrobe& Outfit() { return wardrobe; }
    const Wardrobe& Outfit() const { return wardrobe; }
    /// Whether he is the partner's avatar, and what the partner's messages do to him.
    Avatar& AsAvatar() { return avatar; }
    const Avatar& AsAvatar() const { return avatar; }

    // What the others ask of him as a whole, and what they tell him.
    /// The title screen's figure, which only stands there.
    bool IsTitleFigure() const { return ifHomeIndex; }

    /// A scripted scene holds him until it ends.
    void StartsScene() { attention.Lock(true); }
    void EndsScene() { attention.Lock(false); }

    /// The pose that the animator plays.
    std::string_view CurrentClip() const;
    bool IsGathering() const;

    PeopleSound& Sounds() const;
    ToolSound& ToolSounds() const;
    /// The predators' calls, heard everywhere.
    Other2DSound& Alarms() const;
    engine::Ref<PeopleActionTail> ActionTail() const { return actionTail; }
    /// Where the child's bars are shown while he carries him.
    engine::Ref<engine::Object> ChildBarPoint() const { return toviBloodTarget; }

private:
    /// The avatar replays the partner's deeds through the same poses as his own.
    friend class Avatar;
    using Part = engine::Ref<engine::Object>;

    void BindLook(engine::Fields& field);
    void BindState(engine::Fields& field);
    bool Pose(std::string_view flag) const;
    void TellAnimator();

    bool RefuseIfOccupied(bool occupied);
    bool IsThrowing() const;
    bool ClearTheWay();

    void SufferCold();
    void SufferExposure();
    void SufferOpenSea();

    void ToMove();
    void MoveBy(engine::Vec3 offset);
    void PlayFootsteps();
    void SetDirection(engine::Vec3 direction);
    void FaceAlong(float x);
    void LeaveSeat();
    void SetWorkPose(std::string_view flag);
    void StandAndGather();

    void BringBoatAlong();
    void DecideSwim();
    void SetWading(bool wading);
    void SetSwimLook(bool swimming);

    engine::Sequence HurtToIdle(Animals animal);

    void BeginAction(PendingAction action, float seconds);
    void AdvanceAction();
    void AdvanceWalkToGhost();
    void AdvanceWalkToFire();
    void EndAction();

    void HoldGhost(float distance);
    void WalkToGhost(PendingAction action);
    void StopPlacing();
    void ShowLoad(engine::Sprite sprite, float scale);
    void DropLoad();
    void FinishDrop();
    void ToSureDrop();
    void ToSureBuild();
    void ResetStayBuild();

    engine::Vec3 CookPoint() const;
    void StartCook();
    void EndCookie();
    void ShowEating(Wuping wp);
    void EndEat();

    void TakeItemFor(PendingAction action, Wuping wp, float seconds);
    void EndKill();
    void EndOpen();
    void EndChuizou();

    void ShowWaterBox(Wuping wp);
    void StartPouring();
    void EndPouring();
    void EndPutWaterByBox();
    void EndDrinkWaterByBox();
    void EndGuolvWater();
    void EndJinghuaWater();

    void LightTorch();
    void HideTorch();
    void ShowHandThing(HandThing id);
    void SetBowDrawn(bool drawn);

    void ShowCast(bool cast);
    void EndTheFishing();
    void ToThrowEnd();

    bool Announces() const;
    bool AnnouncesNearby() const { return Announces() && !IsFarNpc(); }
    /// Tells the partner's game of a deed of his, by one of the messages of online/PlayerMessages.h, whose file
    /// includes OnlineManager. Nothing goes from an avatar or in a solo game.
    template <class M, class Online = OnlineManager>
    void Announce(const M& message) const {
        if (Announces()) Online::Announce(message);
    }
    /// The poses that the avatar follows, with what each needs first.
    void ActionTypeSubmitToServer(OnlineActionType value);
    void PickUpSubmitToServer(Wuping wp);
    void SwitchHandThingToServer();
    void ShowDefaultToolToServer(std::optional<DefaultTool> tool);
    void SyncPeoplePosition();
    void PlaceAvatar(engine::Vec3 pos);

    // The body.
    std::string nameTag = "People_Tag";  ///< Keys the torch's light.
    bool ifHomeIndex = false;            ///< The title screen's figure, which only stands there.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Body> rigidBody;
    engine::Ref<engine::CharacterController> charController;
    Part mousePoint, headTopPoint, waterBtn, toviBloodTarget;
    engine::Ref<PeopleSound> peopleSound;
    engine::Ref<ToolSound> toolSound;
    engine::Ref<Other2DSound> other2DSound;
    engine::Ref<PeopleActionTail> actionTail;

    // The components, one for each concern.
    Walking walking;
    Attention attention;
    PendingWork pending;
    Surroundings around;
    WaterAndBoat water;
    Exposure exposure;
    Harm harm;
    Wardrobe wardrobe;
    Carrying carrying;
    Mealtime meals;
    Handiwork work;
    Hands hands;
    FishingLine fishingLine;
    Aim aim;
    Avatar avatar;
};
