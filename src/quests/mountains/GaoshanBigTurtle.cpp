/*
 * Runs the turtle that ferries the player between two banks, and the little turtles' thefts of
 * food. Init puts the turtle on the player's bank; ClickToMove takes the fare, readies the player
 * and sets atRight and isMove; OnStep then moves the turtle, with the player if he is locked, to
 * the point that atRight names. BigTurtleObj is the part the player touches: it shows the buttons,
 * and its collider is off during a ride. OnFrame keeps a separate timer for the thefts, which runs
 * while turtleEat is set.
 */
#include "quests/mountains/GaoshanBigTurtle.h"

#include <fmt/format.h>

#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/SoundUtil.h"
#include "core/Speed.h"
#include "core/Tags.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/assets/Fields.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "hud/GMManager.h"
#include "hud/LookDetailNewManager.h"
#include "level/Zone.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"
#include "quests/mountains/TurtleFindMother.h"

using namespace TurtleFindMother;

namespace {

/// Standing strictly inside this, the player is on the left bank, the island.
constexpr Zone kLeftBank{2.75f, 33.55f, -4.11f, 17.93f};
constexpr float kToastSeconds = 2.5f;
constexpr int kBiteChance = 6, kBiteRoll = 10;
constexpr Phrase kHungry{"小乌龟们饿了...", "小烏龜們餓了...", "The little turtles are hungry..."};

/// Faces right towards +x, left away from it.
void FaceX(engine::Object& object, bool right) {
    // Taking the absolute value first makes the result independent of the present facing: an x
    // scale of -1.5 becomes 1.5 to the right and stays -1.5 to the left.
    const engine::Vec3 scale = object.Scale();
    object.SetScale({right ? std::abs(scale.x) : -std::abs(scale.x), scale.y, scale.z});
}

}  // namespace

void BigTurtleObj::Bind(engine::Fields& field) {
    Component::Bind(field);
    field("buttons", buttons);
}

void BigTurtleObj::OnCreate() {
    colObj = Owner().Get<engine::CapsuleCollider>();
}

void BigTurtleObj::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && PlaysHere() && Current() == AtHome) buttons->SetActive(true);
}

void BigTurtleObj::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) buttons->SetActive(false);
}

void BigTurtleObj::StartMove() {
    buttons->SetActive(false);
    // With the collider off, OnTriggerEnter cannot bring the buttons back in mid-ride. EndMove
    // turns it on again on arrival.
    colObj->SetEnabled(false);
}

void BigTurtleObj::EndMove() {
    colObj->SetEnabled(true);
}

void GaoshanBigTurtle::Bind(engine::Fields& field) {
    QuestTurtle::Bind(field);
    field("turtleLeftPoint", turtleLeftPoint);
    field("turtleRightPoint", turtleRightPoint);
    field("peopleLeftPoint", peopleLeftPoint);
    field("peopleRightPoint", peopleRightPoint);
    field("bigTurtle", bigTurtle);
    field.State("atRight", atRight);
    field.State("isMove", isMove);
    field("needFish", needFish);
    field("turtleEat", turtleEat);
    field("turtleEatTime", turtleEatTime);
    field("canEatThings", canEatThings);
    field("turtleNamesCn", turtleNamesCn);
    field("turtleNamesCnFt", turtleNamesCnFt);
    field("turtleNamesEn", turtleNamesEn);
}

void GaoshanBigTurtle::OnStart() {
    if (PlaysHere()) quests::HideTaskManager::instance->gaoshanBigTurtle = this;
    turtleAudio = Get<engine::AudioSource>();
}

engine::Ref<BigTurtleObj> GaoshanBigTurtle::Turtle() const {
    return bigTurtle->Get<BigTurtleObj>();
}

void GaoshanBigTurtle::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    BaseWupi::BeShow(pos, scale, tag, status, isFirstBuild);
    // The base class decides first whether the place is shown at all; Init runs only if it is and
    // the line is played here.
    if (!Owner().IsActiveSelf()) return;
    if (!PlaysHere()) return Owner().SetActive(false);
    Init();
}

void GaoshanBigTurtle::Init() {
    if (Current() < AtHome) return bigTurtle->SetActive(false);
    // The turtle waits on the bank where the player is, so he does not find his ferry on the other
    // side.
    const bool left = kLeftBank.Contains(PeoplePlayer::instance->Position());
    bigTurtle->SetPosition((left ? turtleLeftPoint : turtleRightPoint)->Position());
    FaceX(*bigTurtle, !left);
    // This has to agree with the point chosen above, since ClickToMove swims to the opposite side
    // of atRight.
    atRight = !left;
    turtleEat = false;
    bigTurtle->SetActive(true);
}

void GaoshanBigTurtle::FirstCome() {
    needFish = false;
    turtleEat = false;
    bigTurtle->SetActive(true);
    // Only the turtle is set moving; StartPeopleMove is not called, so this does not ready the
    // player for a ride.
    ProduceTurtleCome(true);
}

void GaoshanBigTurtle::ProduceTurtleCome(bool toRight) {
    atRight = toRight;
    FaceX(*bigTurtle, toRight);
    isMove = true;
}

void GaoshanBigTurtle::ClickToMove() {
    // Only the way from right to left can cost a fish, so a player on the island gets back without
    // one. After FirstCome even the first crossing is free; that ride sets needFish, and each
    // later one from the right takes one AngciFresh.
    if (atRight && needFish) {
        HandWupingManager& hand = *HandWupingManager::instance;
        if (!hand.CheckIfHandLoseCailiao(Wuping::AngciFresh, 1))
            return LookDetailNewManager::instance->NeedWuping({{Wuping::AngciFresh, 1}});
        hand.RemoveHandThing(Wuping::AngciFresh, 1);
        LookDetailNewManager::instance->CostWuping({{Wuping::AngciFresh, 1}});
    }
    StartPeopleMove();
    // This must come before ProduceTurtleCome, which overwrites atRight: both lines need the side
    // that is being left.
    PeoplePlayer::instance->SetFaceRight(!atRight);
    ProduceTurtleCome(!atRight);
    needFish = true;
    Turtle()->StartMove();
    SoundUtil::Play(turtleAudio);
}

void GaoshanBigTurtle::StartPeopleMove() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    player.StartsScene();
    player.ToIdle();
    player.SetPeopleNoCollider();
    player.LeaveAllWater();
}

void GaoshanBigTurtle::EndPeopleMove() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    player.EndsScene();
    player.CheckIfInYingdiIdle();
    player.LeaveAllWater();
}

void GaoshanBigTurtle::OnStep() {
    if (!isMove) return;
    PeoplePlayer& player = *PeoplePlayer::instance;
    // Whether someone rides is read from the player's lock, so a turtle that swims in by itself
    // leaves a free player where he is.
    const bool riding = player.Mind().IsLocked();
    const engine::Vec3 target = (atRight ? turtleRightPoint : turtleLeftPoint)->Position();
    const engine::Vec3 at =
        engine::MoveTowards(bigTurtle->Position(), target, Speed::PeopleSpeedMax * engine::Time::Delta());
    bigTurtle->SetPosition(at);
    if (riding) player.Owner().SetPosition({at.x, kRideHeight, at.z});
    if (engine::Distance(at, target) >= kArrived) return;
    // The turtle is put exactly on the point, so the remaining gap of less than kArrived does not
    // carry over into the next crossing.
    bigTurtle->SetPosition(target);
    if (riding) {
        // He is set down at the bank's own point before EndPeopleMove ends the scene for him.
        player.Owner().SetPosition((atRight ? peopleRightPoint : peopleLeftPoint)->Position());
        EndPeopleMove();
    }
    isMove = false;
    Turtle()->EndMove();
}

void GaoshanBigTurtle::OnFrame() {
    if (!turtleEat) return;
    turtleEatTime -= engine::Time::Delta();
    if (turtleEatTime > 0) return;
    // The timer is refilled before the attempt, so the next one comes after kHungerSeconds whether
    // or not anything was eaten.
    turtleEatTime = kHungerSeconds;
    StartTouchi();
}

void GaoshanBigTurtle::StartTouchi() {
    const int stage = Current();
    if (stage != ThreeCarried && stage != FourCarried) return;
    // A roll of 0 to 5 ends the attempt without a theft; from 6 upwards the turtles look for food.
    if (engine::Random::Range(0, kBiteRoll) < kBiteChance) return;
    HandWupingManager& hand = *HandWupingManager::instance;
    // The list is searched in order, so it also ranks the food: if the first kind is missing and
    // the second and third are held, the second is eaten.
    const auto food = std::ranges::find_if(canEatThings, [&](Wuping item) { return hand.GetHandThingNum(item) > 0; });
    if (food == canEatThings.end()) {
        GMManager::instance->ShowText(LangUtil::Pick(kHungry), kToastSeconds);
        return;
    }
    hand.RemoveHandThing(*food, 1);
    // The stage itself is the upper bound of the draw, so the values of ThreeCarried and
    // FourCarried decide how many names can come up. The three name lists need an entry for each
    // index drawn, since at throws beyond the end.
    const int who = engine::Random::Range(0, stage);
    // An item without a name is eaten all the same, and the toast then ends without one.
    const std::string item = BuildUtil::GetWupingName(*food).value_or("");
    std::string toast;
    if (GameData::lang == Language::Chinese) {
        toast = turtleNamesCn.at(who) + "偷吃了" + item;
    } else if (GameData::lang == Language::ChineseFt) {
        toast = turtleNamesCnFt.at(who) + "偷吃了" + item;
    } else {
        toast = fmt::format("{} is eating the {}", turtleNamesEn.at(who), item);
    }
    GMManager::instance->ShowText(toast, kToastSeconds);
}
