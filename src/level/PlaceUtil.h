#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "core/records/PlaceParam.h"
#include "level/PlaceTables.h"
#include "persistence/SqliteUtil.h"

class BasePlace;

/// Builds a level's world from its two sources: the placement resource, which never changes, and the save database,
/// which holds every object of a tracked kind from the first visit on.
namespace PlaceUtil {

/// A level that was started, but whose world the save database no longer holds: the file was lost, emptied or
/// replaced. It is damage, not a first visit, which would hand out the start items once more.
class WorldLost : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A new definition of level 1 to 12; null for the training level and any other number.
std::unique_ptr<BasePlace> LoadPlaceData(int level);

/// Objects of this kind live in the save database.
bool IsTracked(float kind);
/// They can be carried about.
bool IsMovable(float kind);

/// The current level's grid. Also creates the objects that are never streamed, and on a first visit stores the world
/// together with the start items, in place of any rows that the level kept from before it was bought again. Throws
/// when the resource or the database fails, WorldLost for a started level without rows, and has then stored nothing.
PlaceGrid BuildAllThings(const BasePlace& place, const SqliteUtil::Regrowth& regrowth);
/// The rows of a first visit of `level` from its placement resource, without the start items, in place of whatever
/// rows it had: where an imported backup starts from. All or nothing; throws when the resource cannot be read.
bool StoreFirstVisit(int level, const BasePlace& place);
/// The second player's part of the same: what never changes. The rest comes from the host.
PlaceGrid BuildAllThingsOnlinePlayer2(const BasePlace& place);
/// Only the grid, of a level that was built before, without the thing that is being carried. For the save thread.
PlaceGrid RebuildGrid(int level, const BasePlace& place, const SqliteUtil::Regrowth& regrowth,
                      std::string_view carriedTag);

}  // namespace PlaceUtil
