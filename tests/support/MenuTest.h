#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include <gmock/gmock.h>

#include "core/GameData.h"
#include "drive/Driver.h"
#include "engine/platform/LocalClock.h"
#include "support/TempFolder.h"

/// The whole game on a fresh data folder, played by lines of the driver's script language. A line that fails throws.
class MenuTest : public testing::Test {
protected:
    ~MenuTest() override {
        Quit();
        engine::LocalClock::Freeze(std::nullopt);
    }

    /// Starts the game with `options`. Preferences and rows can be arranged from then on, before the first scene.
    void Launch() {
        Quit();
        options.dataFolder = data.Path();
        options.assetFolders = {"tests/fixtures/clearing"};
        driver.emplace(options);
    }

    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) ASSERT_NO_THROW(driver->Run(line)) << line;
    }

    /// Also forgets what would have ended with the process.
    void Quit() {
        driver.reset();
        GameData::homeTalkTip = GameData::hasCheckUpdate = GameData::needUpdate = GameData::debug = false;
        GameData::nightToDayNeedAds = true;
        GameData::todaySuperDay = 0;
        GameData::myAdsPlay.clear();
        GameData::checkDataBaseHere = GameData::DatabaseCheck::Untested;
        GameData::dbSign = GameData::targetUrl = GameData::qarvNewVersionText = std::nullopt;
        GameData::qarvActiveUrl = GameData::qarvActiveTitle = GameData::qarvActiveInfo = std::nullopt;
        GameData::myBackupInfo.reset();
    }

    TempFolder data;
    drive::Options options;
    std::optional<drive::Driver> driver;
};
