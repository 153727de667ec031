#pragma once

#include "NatureTest.h"
#include "world_objects/placing/PlacedWupi.h"

/// A level in which a test restores its own placed things.
class BuildingTest : public NatureTest {
protected:
    /// Restores a template from a record, as loading does. It stands well away from the player and from the last one,
    /// unless the record has a place.
    template <class T = PlacedWupi>
    engine::Ref<T> Restore(std::string_view prefab, PlaceSave record = {}) {
        if (record.x == 0) record.x = 20 + 4 * restored++;
        const auto thing = engine::Instantiate<T>("Prefab/" + std::string(prefab));
        thing->RebuildSaveData(record);
        return thing;
    }

    static PlaceSave Record(std::string saveData, int lastPutDay = 0, int checkPutDay = 0, int isEnd = 0) {
        PlaceSave record;
        record.saveData = std::move(saveData);
        record.lastPutDay = lastPutDay;
        record.checkPutDay = checkPutDay;
        record.isEnd = isEnd;
        return record;
    }

    static PlaceSave At(engine::Vec3 pos, PlaceSave record = {}) {
        record.x = pos.x;
        record.z = pos.z;
        return record;
    }

    void GoToDay(int day) {
        HealthManager::instance->dayNum = day;
        Frames(2);
    }

    static constexpr engine::Vec3 kPond{-11.5f, 0, -24};

private:
    int restored = 0;
};
