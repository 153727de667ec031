// PlaceManager: keeps objects only for the box of cells around the player. All its work is in proportion to that box,
// never to the map.

#include "engine/Errors.h"
#include "engine/scene/Scenes.h"
#include "level/PlaceManager.h"
#include "world_objects/BaseWupi.h"

namespace {

/// How many cells the player may stray from the centre before the box follows.
constexpr int kSlack = 12;

/// The scale at which the line's object stands. None for a home: the scale of a bird's home is the number of its path.
std::optional<engine::Vec3> ScaleOfLine(const PlaceParam& param) {
    if (param.prefabName.starts_with("Prefab/Animals/")) return std::nullopt;
    return BaseWupi::PlacedScale(param.scale);
}

}  // namespace

bool PlaceManager::IsInBox(Cell cell, Cell boxCentre) const {
    return std::abs(cell.x - boxCentre.x) <= limit.x && std::abs(cell.y - boxCentre.y) <= limit.y;
}

bool PlaceManager::CheckInPeopleAround(engine::Vec3 pos) const {
    return IsInBox(CellOf(pos), centre);
}

void PlaceManager::TestResetClearTime() {
    clearTime = 0;
}

/// Reads, behind the curtain, what would otherwise stall the frame in which it is first needed, and has the pictures of
/// what stands around the survivor rasterised. Those of the rest only have their sizes settled, as they would have
/// been, and are made as they come near: a land has far more than a walk sees.
engine::Sequence PlaceManager::PreloadTemplates() {
    std::map<std::string_view, float> largestScales;
    for (const auto& [column, rows] : datas) {
        for (const auto& [row, params] : rows) {
            const bool near = IsInBox({column, row}, centre);
            for (const PlaceParam& param : params) {
                const std::optional<engine::Vec3> scale = ScaleOfLine(param);
                float& largest = largestScales[param.prefabName];
                largest = std::max(largest, scale ? scale->y : 1);
                if (near) nearTemplates.insert(param.prefabName);
            }
        }
    }
    // In the same order whatever is near, since a sprite's sizes depend on those that came before.
    for (const auto& [path, scale] : largestScales) {
        // The second player's world is read twice: his own at the start, and all once the host's has come.
        if (const auto read = preloadedScales.find(path); read != preloadedScales.end() && read->second >= scale)
            continue;
        co_await engine::NextFrame();
        Guarded([&] {
            if (engine::TemplateExists(path)) engine::PreloadTemplate(path, scale, nearTemplates.contains(path));
        });
        float& read = preloadedScales[path];
        read = std::max(read, scale);
    }
}

void PlaceManager::PreloadNear(std::string_view prefabName) {
    if (!nearTemplates.insert(prefabName).second) return;
    // Or PreloadTemplates makes them in its turn.
    const auto read = preloadedScales.find(prefabName);
    if (read == preloadedScales.end()) return;
    Guarded([&] {
        if (engine::TemplateExists(prefabName)) engine::PreloadTemplate(prefabName, read->second);
    });
}

void PlaceManager::ShowFirstBox() {
    centre = CellOf(playerPoint->Position());
    Start(ShowObjs(std::nullopt, true));
}

void PlaceManager::LoadGameScene() {
    AdmitDueReturns();
    const Cell playerCell = CellOf(playerPoint->Position());
    if (std::abs(playerCell.x - centre.x) <= kSlack && std::abs(playerCell.y - centre.y) <= kSlack) return;

    const Cell oldCentre = std::exchange(centre, playerCell);
    CleanObjs();
    Start(ShowObjs(oldCentre, false));
}

void PlaceManager::CleanObjs() {
    std::vector<engine::Ref<BaseWupi>> left;
    for (auto entry = showObjs.begin(); entry != showObjs.end();) {
        if (IsInBox(entry->second.cell, centre)) {
            ++entry;
        } else {
            left.push_back(entry->second.object);
            entry = showObjs.unordered_erase(entry);
        }
    }
    for (const engine::Ref<BaseWupi> object : left) {
        if (!object || !object->isShow || object->isFrozen) continue;
        object->Guarded([&] {
            object->BeHidden();
            object->RemoveAnimalTag();
        });
    }
}

/// Shows the box a column a frame, but for the cells that were shown around the former centre.
engine::Sequence PlaceManager::ShowObjs(std::optional<Cell> shownAround, bool isFirstBuild) {
    cleaning = true;
    for (int column = centre.x - limit.x; column <= centre.x + limit.x; ++column) {
        if (ShowColumn(column, shownAround, isFirstBuild)) co_await engine::NextFrame();
    }
    cleaning = false;
}

/// False when there was nothing to show.
bool PlaceManager::ShowColumn(int column, std::optional<Cell> shownAround, bool isFirstBuild) {
    auto rows = datas.find(column);
    if (rows == datas.end()) return false;

    // Copies, because showing an object may move others about the grid.
    std::vector<PlaceParam> records;
    for (int row = centre.y - limit.y; row <= centre.y + limit.y; ++row) {
        if (shownAround && IsInBox({column, row}, *shownAround)) continue;
        auto cell = rows.value().find(row);
        if (cell == rows->second.end()) continue;
        for (PlaceParam& param : cell.value()) {
            if (followObjs.contains(param.wpTag)) continue;
            ApplyChange(param);
            records.push_back(param);
        }
    }
    for (const PlaceParam& param : records) {
        PreloadNear(param.prefabName);
        AddData(param, isFirstBuild);
    }
    return !records.empty();
}

void PlaceManager::AddData(const PlaceParam& param, bool isFirstBuild) {
    const engine::Ref<BaseWupi> object = TakeFromPool(param.prefabName, isFirstBuild);
    if (!object) return;
    object->wpType = param.wpType;
    object->Guarded([&] { object->BeShow(param.pos, param.scale, param.wpTag, param.status, isFirstBuild); });
    MarkShown(*object, param.pos);
}

/// A free object of the template, or a new one. None for a broken template, which is reported once.
engine::Ref<BaseWupi> PlaceManager::TakeFromPool(std::string_view prefabName, bool isFirstBuild) {
    if (!isFirstBuild) {
        for (const engine::Ref<BaseWupi> object : gameObjs[prefabName]) {
            if (object && !object->isShow && !object->isFrozen && !object->Owner().IsBeingDestroyed()) return object;
        }
    }
    if (brokenTemplates.contains(prefabName)) return {};
    try {
        BaseWupi& object = *engine::Instantiate<BaseWupi>(prefabName);
        return gameObjs[prefabName].emplace_back(object);
    } catch (const std::exception& error) {
        brokenTemplates.insert(prefabName);
        engine::Errors::Report(prefabName, error.what());
        return {};
    }
}

std::vector<engine::Stamp> PlaceManager::ListStampsAround(engine::Vec3 pos, Cell reach) const {
    std::vector<engine::Stamp> stamps;
    const Cell from = CellOf(pos) - reach, to = CellOf(pos) + reach;
    for (int column = from.x; column <= to.x; ++column) {
        const auto rows = datas.find(column);
        if (rows == datas.end()) continue;
        for (int row = from.y; row <= to.y; ++row) {
            if (IsInBox({column, row}, centre)) continue;
            const auto cell = rows->second.find(row);
            if (cell == rows->second.end()) continue;
            for (const PlaceParam& param : cell->second) {
                if (param.status == PlaceParam::kPresent) {
                    stamps.push_back({FindModel(param.prefabName), param.pos, ScaleOfLine(param)});
                }
            }
        }
    }
    return stamps;
}

/// One that is to be seen, or else a hidden one of the pool: a land whose box holds none of its deep sea, as on a large
/// island, still has the sea around it drawn on the small map. None while the template has had no object.
engine::Ref<engine::Object> PlaceManager::FindModel(std::string_view prefabName) const {
    const auto pool = gameObjs.find(prefabName);
    if (pool == gameObjs.end()) return {};
    engine::Ref<engine::Object> hidden;
    for (const engine::Ref<BaseWupi> object : pool->second) {
        if (!object || object->Owner().IsBeingDestroyed()) continue;
        if (object->IsRunning()) return object->Owner();
        if (!hidden) hidden = object->Owner();
    }
    return hidden;
}

void PlaceManager::MarkShown(BaseWupi& object, engine::Vec3 pos) {
    showObjs.insert_or_assign(object.Owner().Id(), Shown{object, CellOf(pos)});
}
