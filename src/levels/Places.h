#pragma once

#include <array>
#include <initializer_list>
#include <type_traits>

#include "level/PlaceTables.h"

/// The data of the twelve levels, one source file each. A task target reads {amount, stars} and a zone
/// {minX, maxX, minZ, maxZ}.
PlaceTables Place1();
PlaceTables Place2();
PlaceTables Place3();
PlaceTables Place4();
PlaceTables Place5();
PlaceTables Place6();
PlaceTables Place7();
PlaceTables Place8();
PlaceTables Place9();
PlaceTables Place10();
PlaceTables Place11();
PlaceTables Place12();
/// Levels 1 to 12, in order.
inline constexpr std::array kPlaces = {Place1, Place2, Place3, Place4,  Place5,  Place6,
                                       Place7, Place8, Place9, Place10, Place11, Place12};
/// Level 0 has only its rules.
LevelRules TrainingRules();

/// The tasks about no particular item that every level offers.
TaskPool<TaskType> CommonTasks();
/// The same and splitting heavy stones.
TaskPool<TaskType> CommonTasksWithStones();
/// The same and drinking from a pool.
TaskPool<TaskType> CommonTasksWithRiver();

/// A task ladder: the targets from which one task about an item is drawn. Those named here run amounts 1, 2, 3 and
/// so on, with the stars that their name spells: kStars122 is {1, 1}, {2, 2}, {3, 2}, kLadderTo3 is {1, 1}, {2, 2}, {3,
/// 3} and kOnly3 is the single target {1, 3}.
inline constexpr std::array<TaskTarget, 2> kLadderTo2{{{1, 1}, {2, 2}}};
inline constexpr std::array<TaskTarget, 3> kLadderTo3{{{1, 1}, {2, 2}, {3, 3}}};
inline constexpr std::array<TaskTarget, 4> kLadderTo4{{{1, 1}, {2, 2}, {3, 3}, {4, 4}}};
inline constexpr std::array<TaskTarget, 5> kLadderTo5{{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}};
inline constexpr std::array<TaskTarget, 1> kOnly2{{{1, 2}}};
inline constexpr std::array<TaskTarget, 1> kOnly3{{{1, 3}}};
inline constexpr std::array<TaskTarget, 1> kOnly4{{{1, 4}}};
inline constexpr std::array<TaskTarget, 1> kOnly5{{{1, 5}}};
inline constexpr std::array<TaskTarget, 4> kStars1122{{{1, 1}, {2, 1}, {3, 2}, {4, 2}}};
inline constexpr std::array<TaskTarget, 3> kStars122{{{1, 1}, {2, 2}, {3, 2}}};
inline constexpr std::array<TaskTarget, 6> kStars122334{{{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}};
inline constexpr std::array<TaskTarget, 4> kStars1233{{{1, 1}, {2, 2}, {3, 3}, {4, 3}}};
inline constexpr std::array<TaskTarget, 3> kStars222{{{1, 2}, {2, 2}, {3, 2}}};
inline constexpr std::array<TaskTarget, 2> kStars23{{{1, 2}, {2, 3}}};
inline constexpr std::array<TaskTarget, 3> kStars234{{{1, 2}, {2, 3}, {3, 4}}};
inline constexpr std::array<TaskTarget, 4> kStars2345{{{1, 2}, {2, 3}, {3, 4}, {4, 5}}};
inline constexpr std::array<TaskTarget, 3> kStars245{{{1, 2}, {2, 4}, {3, 5}}};
inline constexpr std::array<TaskTarget, 2> kStars34{{{1, 3}, {2, 4}}};
inline constexpr std::array<TaskTarget, 3> kStars345{{{1, 3}, {2, 4}, {3, 5}}};
inline constexpr std::array<TaskTarget, 2> kStars35{{{1, 3}, {2, 5}}};
inline constexpr std::array<TaskTarget, 2> kStars45{{{1, 4}, {2, 5}}};

/// An item and the targets of its task.
template <class Key>
struct Targets {
    Targets(Key key, std::vector<TaskTarget> targets) : key(key), targets(std::move(targets)) {}
    template <std::size_t N>
    Targets(Key key, const std::array<TaskTarget, N>& ladder) : key(key), targets(ladder.begin(), ladder.end()) {}

    Key key;
    std::vector<TaskTarget> targets;
};

template <class Key>
using TargetRows = std::initializer_list<Targets<std::type_identity_t<Key>>>;

/// A pool in the order written.
template <class Key>
TaskPool<Key> PoolOf(TargetRows<Key> rows);
/// A level's pool: tasks about `items`, in that order, each with the level's `own` targets or else the usual ones.
/// Throws for an item that has neither, and for own targets of an item that is not offered.
template <class Key>
TaskPool<Key> Offer(const TaskPool<Key>& usual, std::initializer_list<std::type_identity_t<Key>> items,
                    TargetRows<Key> own = {});

/// The targets that a task about each item has wherever a level does not give its own.
const TaskPool<Wuping>& UsualGathering();
const TaskPool<Wuping>& UsualCooking();
const TaskPool<Wuping>& UsualEating();
const TaskPool<BuildThing>& UsualBuilding();
const TaskPool<Wuping>& UsualStoneHunting();
/// With the bamboo fork (zhucha).
const TaskPool<Wuping>& UsualForkHunting();
/// With the firecracker (baozhu).
const TaskPool<Wuping>& UsualFirecrackerHunting();
/// With the bow (gong).
const TaskPool<Wuping>& UsualBowHunting();
const TaskPool<Wuping>& UsualTrapping();
