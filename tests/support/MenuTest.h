#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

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

    /// Also takes "await CONDITION", for what a reply of a real server brings: it takes real time, while game time
    /// may race ahead on a busy machine.
    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) {
            if (!line.starts_with("await ")) {
                ASSERT_NO_THROW(driver->Run(line)) << line;
                continue;
            }
            const std::string until = "until " + std::string(line.substr(6)) + " within 1";
            for (int tries = 0;; ++tries) {
                try {
                    driver->Run(until);
                    break;
                } catch (const std::exception&) {
                    ASSERT_LT(tries, 300) << line;
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            }
        }
    }

    /// Game time stands still while a server takes its real time.
    void WaitFor(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 2000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            driver->Frame();
        }
        ASSERT_TRUE(condition());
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
