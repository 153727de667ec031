/*
 * Opens Storage on a temporary folder for each test and gives short ways to describe placed
 * things, store them as a level and read the database back with SQL. The constructor and
 * destructor also clear or reset process-wide state, since notices, online type, platform and
 * clock would otherwise reach the next test.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/Notices.h"
#include "core/OnlineConstants.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Platform.h"
#include "persistence/Prefs.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"
#include "persistence/Storage.h"
#include "persistence/store/SaveFiles.h"
#include "support/TempFolder.h"
#include "support/WriteFaults.h"

/// An open, empty data folder, and a small world of trees and logs to store in it.
class StorageFixture : public testing::Test {
protected:
    // Whole numbers of this size are exact in a float, so comparing kinds with == is reliable.
    static constexpr float kTree = 25, kLog = 1004, kScenery = 7, kPlot = 1101;

    StorageFixture() {
        Notices::Take();  // Those of an earlier test in this process.
        Storage::Open(folder.Path());
    }

    // The members are destroyed after this body, so Storage closes while its folder still exists.
    ~StorageFixture() override {
        Storage::Close();
        OnlineConstants::OnlineType = OnlineConstants::kOffline;
        engine::Platform::Configure({});
        engine::LocalClock::Freeze(std::nullopt);
    }

    // Opens the same folder again with no Close before it, so what a test stored is still on disk.
    void Restart() { Storage::Open(folder.Path()); }
    std::filesystem::path DatabaseFile() const { return folder.Path() / "velunder_with_brannoc.db"; }
    std::filesystem::path PrefsFile() const { return folder.Path() / "preferences.db"; }

    /// Their texts, untold: what they record on disk stays.
    static std::vector<std::string> TakeNotices() {
        std::vector<std::string> texts;
        for (const Notices::Notice& notice : Notices::Take()) texts.push_back(notice.text);
        return texts;
    }

    static void Sql(const std::string& statement) { SaveFiles::Current().Rows()->ExecuteNonQuery(statement); }
    // Gives the first row only. A query without rows gives "no row", which a test can tell from an
    // empty text.
    static std::string SqlText(const std::string& query) {
        const auto db = SaveFiles::Current().Rows();
        auto row = db->ExecuteQuery(query);
        return row.Read() ? row.Text() : "no row";
    }

    static bool IsTracked(float kind) { return kind != kScenery; }
    static bool IsMovable(float kind) { return kind == kLog; }
    // The predicate holds its own copy of builtOver, so it stays valid after this call, and it
    // answers the same for every position.
    static SqliteUtil::Regrowth OnDay(int today, bool builtOver = false) {
        return {today, [=](engine::Vec3) { return !builtOver; }};
    }

    static PlaceParam Object(std::string tag, float kind, engine::Vec3 pos) {
        return {.wpTag = std::move(tag), .wpType = kind, .pos = pos, .scale = 1};
    }
    static PlaceChange Taken(float kind, int day, int returnDay) {
        return {.wpType = kind, .beChangeDay = day, .beRelifeNextDay = returnDay, .status = PlaceParam::kTaken};
    }
    // The grid starts empty at each call, so the level is stored with just these objects. Of the
    // four kinds above, kScenery alone is untracked and kLog alone is movable.
    static bool StoreWorld(int level, const std::vector<PlaceParam>& objects) {
        PlaceGrid grid;
        for (const PlaceParam& object : objects) AddToGrid(grid, object);
        return SqliteUtil::InitSaveLevelData(level, grid, IsTracked, IsMovable);
    }

    TempFolder folder;
    WriteFaults faults;
};
