/*
 * Prepares the engine for each test and drives it by whole fixed steps, with templates written
 * into the scratch folder on the way.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <fstream>

#include "engine/Errors.h"
#include "engine/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

EngineTest::EngineTest(std::function<void(engine::ComponentRegistry&)> registerComponents)
    : game({.extraAssetFolders = {assets.Path(), "tests/fixtures"},
            .registerComponents = std::move(registerComponents)}) {
    // The engine is already built here, so errors from its start are dropped; the fixed seed makes
    // random results repeat.
    engine::Errors::Clear();
    engine::Random::Seed(1);
}

EngineTest::~EngineTest() {
    EXPECT_EQ(engine::Errors::Count(), 0) << engine::Errors::Last();
}

void EngineTest::WriteAsset(const std::string& file, std::string_view text) {
    const std::filesystem::path path = assets.Path() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

engine::Ref<engine::Object> EngineTest::Make(std::string_view yaml) {
    // Counting up gives each template a path of its own: Made1, Made2 and so on.
    const std::string path = "Made" + std::to_string(++made);
    WriteAsset(path + ".yaml", yaml);
    return engine::Instantiate(path);
}

void EngineTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) game.Advance(engine::Time::kStep);
}

void EngineTest::Seconds(float seconds) {
    // Rounds to the nearest step, so a quotient of 4.9999 gives 5 frames and not 4.
    Frames(static_cast<int>(std::lround(seconds / engine::Time::kStep)));
}

std::string EngineTest::TakeError() {
    const std::string error = engine::Errors::Last();
    engine::Errors::Clear();
    return error;
}
