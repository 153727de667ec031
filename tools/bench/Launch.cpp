/*
 * Runs the game in this process and returns clock readings, which the parent's Child turns into
 * times since the start.
 */
#include "bench/Launch.h"

#include "app/Application.h"
#include "bench/Clocks.h"
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"

namespace bench {

Figures MeasureLaunch(const std::filesystem::path& dataFolder) {
    Application game(
        {.dataFolder = dataFolder, .screen = {.mode = engine::ScreenOptions::Mode::Window}, .sound = true});
    const auto showFrame = [&] {
        engine::Input::PollWindow();
        game.Engine().Advance(drive::Driver::kFrameSeconds);
        game.Engine().Draw();
        return WallTime::Now();
    };
    Figures figures{{"first_frame_at", showFrame()}};
    // Each frame overwrites title_at, so what remains is the first frame that ends with Home as
    // the scene.
    do {
        figures["title_at"] = showFrame();
    } while (engine::Scenes::Current() != "Home");
    return figures;
}

}  // namespace bench
