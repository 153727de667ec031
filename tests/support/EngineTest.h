#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Object.h"
#include "support/TempFolder.h"

/// An engine without a window, with a scratch folder of assets. A test fails if an engine error is left unclaimed.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(std::function<void(engine::ComponentRegistry&)> registerComponents = {});
    ~EngineTest() override;

    /// Writes a file, such as "Prefab/Rock.yaml", among the assets.
    void WriteAsset(const std::string& file, std::string_view text);
    /// Instantiates a template given as text.
    engine::Ref<engine::Object> Make(std::string_view yaml);
    /// Frames of one fixed step each.
    void Frames(int count = 1);
    void Seconds(float seconds);
    /// The last engine error, which then no longer fails the test.
    std::string TakeError();

    TempFolder assets;
    engine::Engine game;

private:
    int made = 0;
};
