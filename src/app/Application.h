#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"

/// The whole game, from its data folder to its engine. The program, the tools and the tests all start it this way.
/// Starting throws, with one line for the user, when something it needs cannot be had.
class Application {
public:
    struct Options {
        std::filesystem::path dataFolder;
        engine::ScreenOptions screen;
        engine::PlatformKind platform = engine::PlatformKind::Linux;
        std::string locale;
        /// Replaces the server address of the settings file.
        std::optional<std::string> server;
        /// A player is there: browser, clipboard and keyring are the real ones.
        bool interactive = false;
        bool sound = false;
        std::vector<std::filesystem::path> extraAssetFolders;
        /// Component types of a tool or a test.
        std::function<void(engine::ComponentRegistry&)> extraComponents;
        /// Loaded by the first frame; empty for none.
        std::string firstScene = "Enter";
    };

    explicit Application(const Options& options);
    ~Application();

    engine::Engine& Engine() { return *engine; }

private:
    engine::DataFolder folder;
    std::optional<engine::Engine> engine;
};

/// Every component type of the game.
void RegisterGameComponents(engine::ComponentRegistry& registry);
