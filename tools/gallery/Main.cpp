#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Gallery.h"
#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/assets/Node.h"

namespace {

const std::map<std::string, void (Gallery::*)(ContactSheet&) const> kKinds{
    {"sprites", &Gallery::AddSprites}, {"templates", &Gallery::AddTemplates}, {"clips", &Gallery::AddClips}};

}  // namespace

int main(int argc, char** argv) try {
    Gallery gallery;
    ContactSheet sheet;
    engine::Engine::Options options{.registerComponents = [](auto& registry) { registry.SkipUnknown(); }};
    std::string kind, output = "gallery.png", background = "#8fb25b";

    CLI::App app("Draws labelled contact sheets of sprites, templates and clips.");
    app.add_option("kind", kind, "What to show")->required()->check(CLI::IsMember(kKinds));
    app.add_option("paths", gallery.paths, "Resources or folders, such as IconUI or Prefab/Grass/Fern")->required();
    app.add_option("-o,--output", output, "The PNG file to write");
    app.add_option("--match", gallery.match, "Only resources (or clips) with this in their names");
    app.add_option("--columns", sheet.columns, "Cells in a row, and frames of a clip")->check(CLI::Range(1, 32));
    app.add_option("--cell", sheet.cellPixels, "A cell's size in pixels")->check(CLI::Range(32, 2048));
    app.add_option("--background", background, "As #RRGGBB");
    app.add_option("--assets", options.extraAssetFolders, "A folder to search before the shipped assets")
        ->allow_extra_args(false);
    app.add_flag("--groups", gallery.groups, "Also each group of a sprite");
    app.add_flag("--colliders", gallery.exhibit.colliders, "Outline the colliders of templates");
    app.add_option("--scale", gallery.exhibit.pixelsPerWorldUnit, "Pixels to the world unit, the same for all");
    app.add_option("--show", gallery.exhibit.shown, "Objects to switch on, as a,b")->delimiter(',');
    app.add_option("--hide", gallery.exhibit.hidden, "Objects to switch off, as a,b")->delimiter(',');
    CLI11_PARSE(app, argc, argv);

    const engine::Engine game(options);
    sheet.background = engine::Node::Parse("'" + background + "'", "--background").AsColor();
    (gallery.*kKinds.at(kind))(sheet);
    if (sheet.cells.empty()) throw std::runtime_error("there is nothing to show");
    for (const std::filesystem::path& file : sheet.Save(output)) fmt::print("{}\n", file.string());
    return engine::Errors::Count() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "velunder-gallery: {}\n", error.what());
    return EXIT_FAILURE;
}
