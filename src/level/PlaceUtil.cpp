#include "level/PlaceUtil.h"

#include <array>
#include <span>

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/GameData.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRow.h"
#include "engine/scene/Scenes.h"
#include "level/BasePlace.h"
#include "level/LevelRules.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "levels/Places.h"
#include "persistence/GameDataFileUtil.h"
#include "persistence/PrefsUtil.h"
#include "persistence/Storage.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "world_objects/BaseWupi.h"

namespace {

using PlaceConstants::nituThings;
using PlaceConstants::plantsThings;

/// The lines of the resource that a build takes.
struct Placements {
    PlaceGrid grid;
    std::vector<PlaceParam> neverStreamed;
};

/// False for a kind that has no template.
bool FillTemplate(PlaceParam& object) {
    const std::string_view* path = PlaceConstants::prefabMap.Find(object.wpType);
    if (path) object.prefabName = *path;
    return path != nullptr;
}

/// Line by line, so that the objects of the whole map are never held twice, as a list and in the grid.
Placements ReadPlacements(const BasePlace& place, const SqliteUtil::KindTest& isWanted) {
    Placements placements;
    place.ListNewObjDatas().ForEach([&](std::string_view line, size_t index) {
        std::optional<PlaceParam> read = GameDataFileUtil::ParsePlaceLine(line, index);
        if (!read) return;
        PlaceParam& object = *read;
        if (!isWanted(object.wpType) || !FillTemplate(object)) return;
        if (PlaceConstants::alwaysShow.contains(object.wpType)) {
            placements.neverStreamed.push_back(std::move(object));
        } else {
            AddToGrid(placements.grid, object);
        }
    });
    return placements;
}

void AddRows(PlaceGrid& grid, std::vector<PlaceParam> rows, std::string_view carriedTag = {}) {
    for (PlaceParam& row : rows) {
        if (row.wpTag != carriedTag && FillTemplate(row)) AddToGrid(grid, row);
    }
}

BaseWupi& Create(std::string_view path, float kind) {
    BaseWupi& object = *engine::Instantiate<BaseWupi>(path);
    object.wpType = kind;
    return object;
}

/// Whether `next` is the tile that lies `along` tiles further on in the row of `first`, `stride` apart.
bool CarriesOnRow(const PlaceParam& first, float stride, size_t along, const PlaceParam& next) {
    return next.wpType == first.wpType && next.scale == first.scale && next.status == first.status &&
           next.pos.y == first.pos.y && next.pos.z == first.pos.z &&
           next.pos.x == first.pos.x + stride * static_cast<float>(along);
}

/// Stretches a tile of open sea from its place over `count` tiles along x: its water over the whole run, and its
/// pictures once on each tile, where the tiles of their own would draw them.
void StretchOverRow(engine::Object& tile, float width, float stride, size_t count) {
    const float more = width * static_cast<float>(count - 1);
    for (const engine::Ref<engine::BoxCollider> water : tile.GetAllInChildren<engine::BoxCollider>()) {
        water->SetSize(water->Size() + engine::Vec3(more, 0, 0));
        water->SetCenter(water->Center() + engine::Vec3(more / 2, 0, 0));
    }
    for (const engine::Ref<engine::SpriteRow> pictures : tile.GetAllInChildren<engine::SpriteRow>()) {
        pictures->count = static_cast<int>(count);
        pictures->step = engine::Vec3(stride, 0, 0);
    }
}

/// The first tile of a row and those that carry it on, as one object; gives the number of tiles that it took.
size_t CreateSeaRow(std::span<const PlaceParam> tiles) {
    const PlaceParam& first = tiles.front();
    BaseWupi& sea = Create(first.prefabName, first.wpType);
    sea.BeShow(first.pos, first.scale, first.wpTag, first.status, true);
    const auto water = sea.Get<engine::BoxCollider>();
    if (!water) return 1;
    const float width = water->Size().x, stride = width * first.scale;
    size_t count = 1;
    while (count < tiles.size() && CarriesOnRow(first, stride, count, tiles[count])) ++count;
    if (count > 1) StretchOverRow(sea.Owner(), width, stride, count);
    return count;
}

/// The open sea's thousands of tiles would cost four objects each; a run of them along a row costs four in all.
void CreateAll(const std::vector<PlaceParam>& objects) {
    for (size_t i = 0; i < objects.size();) {
        const PlaceParam& object = objects[i];
        if (PlaceConstants::seaRowTiles.contains(object.wpType)) {
            i += CreateSeaRow(std::span(objects).subspan(i));
            continue;
        }
        Create(object.prefabName, object.wpType).BeShow(object.pos, object.scale, object.wpTag, object.status, true);
        ++i;
    }
}

void CreateStoredPlots(int level) {
    for (const PlacePlantParam& plot : SqliteUtil::GetLevelPlantsDatas(level)) {
        if (const auto* path = PlaceConstants::prefabMap.Find(plot.wpType))
            Create(*path, plot.wpType).BeShowPlant(plot);
    }
}

/// Stores the tracked objects and the soil plots among lines that the save database has not seen yet.
void StoreNewRows(int level, const Placements& placements, bool withPlots) {
    for (const PlaceParam& object : placements.neverStreamed) {
        if (withPlots && nituThings.contains(object.wpType)) SqliteUtil::InitSaveLevelNituData(level, object);
    }
    SqliteUtil::InitSaveLevelData(level, placements.grid, PlaceUtil::IsTracked, PlaceUtil::IsMovable);
}

/// They are stored at once, as they are given only once and the player may leave without saving.
void GiveStartItems(int level) {
    const LevelRules& rules = Level::RulesOf(level);
    HandWupingManager& bag = *HandWupingManager::instance;
    bag.AddHandThing(Wuping::Shiban, 2);
    bag.AddHandThing(rules.startsWithCloth ? Wuping::Pobu : Wuping::BigLeaf, 1);
    if (Constants::familyScene.contains(level)) bag.AddHandThing(Wuping::Xiangjiao, 3);
    PrefsUtil::SetPrefsPlayerInfo(PrefsPlayerInfo::PlayerHandThings, level, bag.Contents().SaveText());

    if (rules.startFur) {
        PeoplePlayer::instance->ToWearAtSnowMountainFirst();
        PeoplePlayer::instance->Outfit().SaveClothesData(level);
    }
}

}  // namespace

std::unique_ptr<BasePlace> PlaceUtil::LoadPlaceData(int level) {
    if (level < 1 || level > std::ssize(kPlaces)) return nullptr;
    return std::make_unique<BasePlace>(level, kPlaces[level - 1]());
}

bool PlaceUtil::IsTracked(float kind) {
    return PlaceConstants::flushMap.contains(kind);
}

bool PlaceUtil::IsMovable(float kind) {
    return PlaceConstants::needSaveOldPos.contains(kind);
}

PlaceGrid PlaceUtil::BuildAllThings(const BasePlace& place, const SqliteUtil::Regrowth& regrowth) {
    const int level = GameData::gameLevel;
    const bool hasInit = SqliteUtil::IfLevelHasInit(level);
    if (!hasInit && PrefsUtil::GetLevelStatus(level) >= PrefsUtil::kLevelStarted) {
        throw WorldLost(fmt::format("Level {} was started, but the save database holds none of its world", level));
    }
    const bool plantsInit = SqliteUtil::IfLevelPlantsHasInit(level);
    const auto isStored = [&](float kind) {
        if (nituThings.contains(kind)) return plantsInit;
        return hasInit && IsTracked(kind) && (plantsInit || !plantsThings.contains(kind));
    };

    Placements placements = ReadPlacements(place, [&](float kind) { return !isStored(kind); });
    std::vector<PlaceParam> rows = hasInit ? SqliteUtil::GetLevelDatas(level, regrowth) : std::vector<PlaceParam>();
    CreateAll(placements.neverStreamed);
    if (plantsInit) CreateStoredPlots(level);

    if (!hasInit || !plantsInit) {
        const bool stored = Storage::Transact([&] {
            // Preferences that were lost leave the rows of the levels behind, which a new start must not double.
            if (!hasInit) SqliteUtil::DeleteLevelData(level);
            StoreNewRows(level, placements, !plantsInit);
            if (!hasInit) GiveStartItems(level);
        });
        if (!stored) throw DatabaseError("The save could not be written.");
    }
    if (!hasInit && Level::RulesOf(level).afterLesson) PeoplePlayer::instance->SayFirstWords();

    AddRows(placements.grid, std::move(rows));
    ShrinkGrid(placements.grid);
    return std::move(placements.grid);
}

bool PlaceUtil::StoreFirstVisit(int level, const BasePlace& place) {
    const Placements placements = ReadPlacements(place, [](float) { return true; });
    return Storage::Transact([&] {
        SqliteUtil::DeleteLevelData(level);
        StoreNewRows(level, placements, true);
    });
}

PlaceGrid PlaceUtil::BuildAllThingsOnlinePlayer2(const BasePlace& place) {
    Placements placements =
        ReadPlacements(place, [](float kind) { return !IsTracked(kind) || nituThings.contains(kind); });
    CreateAll(placements.neverStreamed);
    ShrinkGrid(placements.grid);
    return std::move(placements.grid);
}

PlaceGrid PlaceUtil::RebuildGrid(int level, const BasePlace& place, const SqliteUtil::Regrowth& regrowth,
                                 std::string_view carriedTag) {
    PlaceGrid grid = ReadPlacements(place, [](float kind) { return !IsTracked(kind); }).grid;
    AddRows(grid, SqliteUtil::GetLevelDatas(level, regrowth), carriedTag);
    ShrinkGrid(grid);
    return grid;
}
