#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/PlaceKind.h"
#include "core/Wuping.h"
#include "engine/scene/Object.h"
#include "online/OnlineAnimalStatus.h"

struct Phrase;
namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CapsuleCollider;
class SphereCollider;
class SpriteRenderer;
}  // namespace engine

/// What killed an animal.
enum class DieType { Stone, Fork, Bow, Blast, Fishing };

/// An animal. Weapons, fires, water, traps, homes and the online layer act on every kind through the virtual
/// operations below, which do nothing unless a kind cares. It is a child of its home, which names, wakes and hides it.
class BaseAI : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    // Its home.
    /// `kind` is its home's, as the grid carries it; one that is not whole throws, and leaves it unnamed.
    virtual void SetHomeTag(std::string_view tag, float kind);
    /// Names a raider and limits its hunt to `time` seconds.
    virtual void SetDangerTimeMax(float time, std::string_view hTag);
    /// Wakes it, alive and calm, at a point.
    virtual void BeActive(engine::Vec3 /*homePos*/) {}
    /// Wakes a bird on the first point of its path.
    virtual void BeActiveFlyPoint(std::span<const engine::Vec3> /*points*/) {}
    virtual void BeHidden();
    /// Frightened prey has reached its burrow.
    virtual void SetGone() {}
    /// Makes it one of the camp's raiders, for as long as it lives.
    void JoinRaids() { isAnimalAttack = true; }
    /// Where the side that does not drive it wakes it: a point for a walker, a path for a bird.
    void SetOnlineWakePoint(engine::Vec3 point) { onlineCenterPos = point; }
    void SetOnlineFlightPath(std::span<const engine::Vec3> points) {
        onlineBirdPos.assign(points.begin(), points.end());
    }
    /// Forgets the state of its last raid, which would keep it from starting a chase.
    void ForgetOnlineStatus() { myOnlineStatus.reset(); }

    // Being hunted.
    /// Prey takes fright; a predator notices the player.
    virtual void BeDanger() {}
    virtual void BeDie(DieType) {}
    /// A hit of `num` points on a predator.
    virtual void SetWolfDamage(int /*num*/, engine::Vec3 /*hitPoint*/) {}
    /// The player takes the carcass, if the bag has room.
    virtual void BeCatch() {}
    /// The catch itself (caiji: gathering): at once offline, or when its lock is granted.
    virtual void SyncDoingCaiji() {}
    virtual void StopMove() {}
    /// Whether an arrow that hits it vanishes.
    virtual bool ToolDisappear() { return false; }
    /// Whether a spiked barrier (ci) or a fire that has hurt it should go on to call RunAboutCiAndFire.
    virtual bool GetIfHateCiAndFire() const { return hateZhuciFire; }
    virtual void RunAboutCiAndFire() {}

    // Water areas.
    /// Its body enters or leaves a water area: EnterWater on each entry, OutWater once it is in none.
    void CrossWater(engine::ObjectId area, bool entering);
    bool IsInAnyWaterArea() const { return !lastSeaEnterHashCode.empty(); }
    virtual void EnterWater() {}
    virtual void OutWater() {}

    // Danger traps.
    /// False for a kind that no trap holds, and for one that is held already.
    virtual bool CanBeTrapped() const { return false; }
    virtual void AnimalEnterTheDangerTrap(engine::Vec3 /*targetPos*/) {}
    virtual void BrokenTheTrap() {}
    virtual void KillTheDangerAnimal();
    virtual void ShowAnimalBloodBox();
    /// The share of its health that is left.
    virtual float GetDangerAnimalHead() const { return 1; }
    /// Its body enters or leaves a trap's warning zone, which a chase then goes round.
    void EnterTrapWarning(engine::Object& zone);
    void LeaveTrapWarning(const engine::Object& zone);
    /// What is left of its strength while a danger trap holds it.
    int TrapStrength() const { return inDangerTrapDamageMax; }
    /// Takes `points` from that strength and shows its health bar. True once none is left.
    bool WoundInTrap(int points);
    /// The carcass that it leaves in a trap.
    Wuping Carcass() const { return dieDangerAnimal; }

    // The partner's copy.
    /// None while it is inactive.
    virtual std::optional<OnlineAnimalStatus> GetOnlineAnimalStatus();
    /// None hides it. `ifFirst` also places it.
    virtual void SetOnlineAnimalStatus(std::optional<OnlineAnimalStatus> status, bool ifFirst);
    /// Reports its state to the online layer. Every decision ends with this.
    void MoveOnlineAnimals();
    void RemoveAnimalMap();

    // What the others read.
    bool IsDead() const { return isDie; }
    bool IsFrightened() const { return ifDanger; }
    /// Aware of the player; a predator then chases.
    bool IsAware() const { return followPeople; }
    /// A raider of the camp.
    bool IsRaider() const { return isAnimalAttack; }
    bool IsInWater() const { return inWater; }
    bool IsInDangerTrap() const { return inDangerTrap; }
    /// The key of its change record, its map marker and its online entries.
    const std::string& HomeTag() const { return homeTag; }
    /// None while it is inactive, and until it has reported or been told its state.
    const std::optional<OnlineAnimalStatus>& OnlineStatus() const { return myOnlineStatus; }

    /// The player's own body, not one of the triggers he carries.
    static bool IsPlayerBody(const engine::Collider& other);

protected:
    static constexpr float kCarcassRadius = 0.5f;
    static constexpr std::string_view kFrightAction = "BeDanger";

    // Moving.
    void SetFaceRight(bool right);
    /// Keeps its facing when the point is straight above or below.
    void TurnTowards(engine::Vec3 point);
    void HeadFor(engine::Vec3 point);
    /// For a point that it must run to or past: on the very spot it goes east.
    void RunFor(engine::Vec3 point);
    /// Draws a heading that keeps it within about `range` of `center` on each axis; it may be to stand.
    void DrawWanderHeading(engine::Vec3 center, float range);
    bool WantsToMove() const { return preMove != engine::Vec2(0); }
    /// Counts `idleWalkTime` down by a step, and says when it had run out.
    bool IsTimeToDecide();
    /// Where `seconds` on its heading take it.
    engine::Vec3 PointAhead(float seconds) const;
    /// One step along its heading, facing it.
    void StepAhead();
    /// One step straight towards a point, facing it.
    void StepTowards(engine::Vec3 point);
    /// Whether it is where the partner says it is going.
    bool IsAtOnlineTarget() const;

    // The books.
    /// Keeps its home empty until the return day.
    void RecordHomeAsEmpty();
    /// Counts a kill for the tasks and the ranking, and removes the map marker.
    void CheckCatchDieType(DieType dieType, Wuping wp);
    void AddCatchRanking(Wuping wp);
    /// Joins or leaves the player's count of chasers. Either happens only once, however often it is asked.
    void CountAsDanger(bool danger);
    /// A raider leaves its raid's count, likewise once.
    void LeaveRaid();

    // The carcass.
    /// Stands it at a point, alive and calm.
    void Revive(engine::Vec3 position);
    /// The death pose. Its trigger now has the radius, and offers it to the player.
    void LieDead(float triggerRadius);
    /// Shows or hides the buttons of a carcass as the player's body comes and goes.
    void OfferCarcass(const engine::Collider& other, bool near);
    void ShowButtons(bool shown);
    /// Begins the catch, or says that the bag is full.
    void CatchIfBagHasRoom();
    void BeCatchSetSync();
    void RemoveSyncNameTag();
    /// Ends the catch: it is gone, and the item is the player's.
    void PutInBag(Wuping item);

    // Being seen and heard.
    void MarkOnMap(Wuping marker);
    /// Draws it under the surface or above the ground.
    void SetSubmerged(bool submerged);
    /// For a swimmer: out of water it can be neither seen nor touched, nor notice anything.
    void SetInWater(bool value);
    /// Keeps the shadow of something in the air on the ground, fainter the higher it is.
    void SysSpritePos();
    void Play(const engine::AudioClip& clip);
    /// The wife, if she is there, says where it is. The phrase takes the compass word.
    void HaveWifeAnnounce(const Phrase& remark);

    // Who drives it.
    /// Sends a request to the host if the host drives it; true then, and the caller does not act itself.
    bool OnlineAnimalActionCheck(std::string_view action);
    /// This is the second player, and the host has it too.
    bool Player2NotControl() const;
    /// This is the second player, and it is the host's raider.
    bool IsPlayer2NoRight() const;
    /// The partner who drove it is gone.
    bool LoseOnlineControl() const;
    /// The partner drives its chase.
    bool NotInOnlineControl() const;
    /// False for the few kinds that each side runs for itself.
    virtual bool IsSharedOnline() const { return true; }
    virtual void WakeForPartner() { BeActive(onlineCenterPos); }
    /// Takes on the state that the partner has just reported.
    virtual void ShowAnimStatusOnline() {}

    bool isDie = false;
    bool ifDanger = false;        ///< Frightened.
    bool followPeople = false;    ///< Aware of the player; a predator then chases.
    bool isAnimalAttack = false;  ///< A raider.
    bool inWater = false;
    std::string homeTag;
    engine::Ref<engine::Object> buttons;                 ///< Shown over a carcass that can be taken.
    std::vector<engine::ObjectId> lastSeaEnterHashCode;  ///< The water areas that it is in.

    bool inDangerTrap = false;
    Wuping dieDangerAnimal{};            ///< The carcass that a predator leaves.
    int inDangerTrapDamageMax = 8;       ///< The strength it has left in a trap.
    int inDangerTrapDamageMaxLimit = 8;  ///< The whole of that strength.
    int dangerBrokenRunValue = 0;        ///< 0 to 5: how likely it attacks after breaking out.
    /// The warning zones of danger traps that it stands in.
    tsl::ordered_map<engine::ObjectId, engine::Ref<engine::Object>> warmingTrap;

    // Where it wakes on the side that does not drive it.
    engine::Vec3 onlineCenterPos{0};
    std::vector<engine::Vec3> onlineBirdPos;
    std::optional<OnlineAnimalStatus> myOnlineStatus;

    engine::Vec2 preMove{0};  ///< The heading on x and z, of any length; zero stands.
    float speed = 0;
    float idleWalkTime = 0;     ///< Seconds until a wanderer's next decision.
    float dangerTimeMax = 100;  ///< Seconds that a chase may last.
    bool hateZhuciFire = false;
    bool faceRight = true;
    engine::Ref<engine::Object> look;  ///< The rig.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> shadow;        ///< Fish need none.
    engine::Ref<engine::CapsuleCollider> capsuleColl;  ///< The body.
    engine::Ref<engine::SphereCollider> yujingCircle;  ///< The warning trigger, by which it notices others.
    engine::Ref<engine::AudioSource> audioSource;

private:
    PlaceKind wpType = 0;  ///< The kind of its home.
    bool countedAsDanger = false;
    bool inRaid = false;
};
