#pragma once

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

/// The tasks about no particular item that every level offers.
TaskPool<TaskType> CommonTasks();
/// The same and splitting heavy stones.
TaskPool<TaskType> CommonTasksWithStones();
/// The same and drinking from a pool.
TaskPool<TaskType> CommonTasksWithRiver();
