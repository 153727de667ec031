#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Application.h"
#include "engine/Strings.h"

namespace {

constexpr int kBadUsage = 2;

void SetSize(engine::ScreenOptions& screen, const std::string& text) {
    constexpr int kSmallest = 240, kLargest = 8192;
    const std::vector<std::string_view> sides = engine::Split(text, "x");
    screen.width = engine::ParseInt(sides.front()).value_or(0);
    screen.height = engine::ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(screen.width, screen.height);
    if (sides.size() != 2 || shorter < kSmallest || longer > kLargest) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
}

void DescribeOptions(CLI::App& commandLine, Application::Options& options) {
    using engine::PlatformKind;
    static const std::map<std::string, PlatformKind> kPlatforms = {
        {"linux", PlatformKind::Linux}, {"android", PlatformKind::Android}, {"iphone", PlatformKind::IPhone}};

    commandLine
        .add_option_function<std::string>(
            "--data-dir",
            [&](const std::string& folder) {
                // An empty name would quietly mean the default folder, and so another player's saves.
                if (folder.empty()) throw CLI::ValidationError("--data-dir", "expected a folder, not an empty name");
                options.dataFolder = folder;
            },
            "Where saves and settings live")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { SetSize(options.screen, text); }, "The window's size")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.screen.fullscreen, "Fill the screen");
    commandLine
        .add_option_function<std::string>(
            "--platform", [&](const std::string& name) { options.platform = kPlatforms.at(name); },
            "The edition whose screens and rules apply")
        ->check(CLI::IsMember(kPlatforms));
    commandLine
        .add_option_function<std::string>(
            "--server",
            [&](const std::string& url) {
                // Left without its address, the option takes the next one as that.
                if (url.starts_with('-')) throw CLI::ValidationError("--server", "expected an address, not " + url);
                options.server = url;
            },
            "Base address of the game server")
        ->type_name("URL");
}

}  // namespace

int main(int argc, char** argv) try {
    Application::Options options{
        .screen = {.mode = engine::ScreenOptions::Mode::Window, .title = "Velunder"},
        .locale = engine::Platform::LocaleOfEnvironment(),
        .interactive = true,
        .sound = true,
    };
    CLI::App commandLine("Velunder, a wilderness survival game");
    DescribeOptions(commandLine, options);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "velunder: {} (see --help)\n", error.what());
        return kBadUsage;
    }
    if (options.dataFolder.empty()) options.dataFolder = engine::DataFolder::Default("velunder");

    Application(options).Engine().Run();
    // Also after SIGTERM or SIGINT: the game kept what it could and ended as it was asked, which is a clean end, not
    // the death by a signal (128 + its number) that a shell or a service manager would count as a fault.
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "velunder: {}\n", error.what());
    return 1;
}
