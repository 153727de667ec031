#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "drive/Play.h"

int main(int argc, char** argv) {
    CLI::App program("Plays a script against the game, without a window. See docs/testing.md.");
    std::filesystem::path script;
    drive::Options options;
    std::vector<std::string> optionLines;
    program.add_option("script", script, "A .play file, or /dev/stdin")->required();
    program.add_option("--data-dir", options.dataFolder, "Keep the saves here instead of in a fresh folder");
    program.add_option("--screenshots", options.screenshotFolder, "Where screenshots go")->capture_default_str();
    program.add_option("--with", optionLines, "An option as a script writes it, such as \"language chinese\"")
        ->allow_extra_args(false);
    program.add_flag("--keep-going", options.keepGoing, "Only print the faults that the engine reports");
    CLI11_PARSE(program, argc, argv);

    // So that prints and faults keep their order, and none is lost in a crash.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        for (const std::string& line : optionLines) {
            if (!options.Read(drive::Line::Parse(line))) throw drive::Failure("unknown option '" + line + "'");
        }
        return drive::Play(script, options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
