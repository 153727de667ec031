/*
 * Defines the simple prey mostly as data: one PreyKind for each animal, handed by its constructor
 * to PreyAI, which does the work. Overrides remain where an entry cannot decide alone, such as the
 * hare's dependence on the level. Two kinds share StingingPreyAI for the harm they do on contact.
 */
#include "animals/prey/PreyKinds.h"

#include "animals/WifeHints.h"
#include "animals/prey/Frighteners.h"
#include "core/GameData.h"
#include "core/Speed.h"
#include "engine/physics/Collider.h"
#include "level/LevelRules.h"
#include "player/PeoplePlayer.h"

namespace {

using namespace Frighteners;

constexpr float kWary = 1.8f, kFirstLevelWariness = 0.8f;

// clang-format off
constexpr PreyKind kHare       {.speed = Speed::TuziSpeed, .item = Wuping::TuziObj, .warningRadius = kWary, .frightenedBy = kHunters, .calls = true};
constexpr PreyKind kMarmot     {.speed = Speed::TuziSpeed, .item = Wuping::TuboshuObj, .warningRadius = kWary, .frightenedBy = kHunters, .calls = true};
constexpr PreyKind kWeasel     {.speed = Speed::TuziSpeed, .item = Wuping::HuangshulangObj, .warningRadius = kWary, .frightenedBy = kHuntersAndWife, .calls = true};
constexpr PreyKind kLizard     {.speed = Speed::TuziSpeed, .item = Wuping::XiyiObj, .warningRadius = kWary, .frightenedBy = kHunters, .calls = true};
// No warningRadius means the template's circle stays, both alive and as a carcass. Unlike the
// hare, it is silent and a snake does not frighten it.
constexpr PreyKind kSkink      {.speed = Speed::SijiaosheSpeed, .item = Wuping::SijiaosheObj, .frightenedBy = kBigHunters};
constexpr PreyKind kTarantula  {.speed = Speed::XieziSpeed, .item = Wuping::LangzhuObj, .frightenedBy = kBigHunters};
constexpr PreyKind kScorpion   {.speed = Speed::XieziSpeed, .item = Wuping::XieziObj, .frightenedBy = kBigHunters};
constexpr PreyKind kCoconutCrab{.speed = Speed::YezixieSpeed, .item = Wuping::YezixieFresh, .frightenedBy = kPlayer};
constexpr PreyKind kCrab       {.speed = Speed::PangxieSpeed, .item = Wuping::PangxieFresh, .frightenedBy = kPlayer, .wades = true};
// It flees at 1.5 times its walking speed where the other kinds here double theirs, and its
// animation speeds up by the same 1.5.
constexpr PreyKind kHermitCrab {.speed = Speed::PangxieSpeed, .fleeFactor = 1.5f, .item = Wuping::JijuxieFresh, .frightenedBy = kPlayer, .wades = true};
// clang-format on

}  // namespace

TuziAI::TuziAI() : PreyAI(kHare) {}
TuboshuAI::TuboshuAI() : PreyAI(kMarmot) {}
HuangyouAI::HuangyouAI() : PreyAI(kWeasel) {}
XiyiAI::XiyiAI() : PreyAI(kLizard) {}
SijiaosheAI::SijiaosheAI() : PreyAI(kSkink) {}
YezixieAI::YezixieAI() : PreyAI(kCoconutCrab) {}
PangxieAI::PangxieAI() : PreyAI(kCrab) {}
JijuxieAI::JijuxieAI() : PreyAI(kHermitCrab) {}
LangzhuAI::LangzhuAI() : StingingPreyAI(kTarantula) {}
XieziAI::XieziAI() : StingingPreyAI(kScorpion) {}

// The map marker, the kill count and the item put in the bag all come through Item, so snow
// changes the three together.
Wuping TuziAI::Item() const {
    return Level::Rules().snowy ? Wuping::SnowTuziObj : Wuping::TuziObj;
}

// On a gentle level the hare reacts at 0.8 instead of 1.8, so the player can get closer before it
// runs.
float TuziAI::WarningRadius() const {
    return Level::Rules().gentle ? kFirstLevelWariness : kWary;
}

void HuangyouAI::BeActive(engine::Vec3 homePos) {
    PreyAI::BeActive(homePos);
    HaveWifeAnnounce(WifeHints::kCrispVoice);
}

// Runs on a collision of bodies, so merely entering the wider warning circle does not hurt.
void StingingPreyAI::OnCollisionEnter(engine::Collider& other) {
    // A sting costs the player as much as a hyena's bite.
    if (!isDie && IsPlayerBody(other)) PeoplePlayer::instance->ToBeHurt(Animals::Liegou);
}
