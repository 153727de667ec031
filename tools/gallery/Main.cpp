/*
 * Turns the command line into one Gallery call and saves the resulting sheet. The chosen kind
 * picks a row of a table that holds both the method to run and its default layout. Options are
 * bound straight to the fields of the gallery and of the engine's options, so parsing has to
 * finish before the engine is built from them. The engine in turn has to exist before the gallery
 * method runs.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Gallery.h"
#include "core/GameData.h"
#include "core/components/LangText.h"
#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/assets/Node.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

struct Kind {
    void (Gallery::*add)(ContactSheet&) const;
    int columns, cellPixels;
};

// The keys double as the accepted values of the `kind` argument, so the lookups with `at` after
// parsing find their row.
const std::map<std::string, Kind> kKinds{
    {"sprites", {&Gallery::AddSprites, 8, 192}}, {"templates", {&Gallery::AddTemplates, 8, 192}},
    {"clips", {&Gallery::AddClips, 8, 192}},     {"screens", {&Gallery::AddScreens, 3, 640}},
    {"maps", {&Gallery::AddMaps, 1, 2048}},
};

/// Fixed labels get their words; the game's other components are left out.
void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<LangText>();
    registry.SkipUnknown();
}

}  // namespace

int main(int argc, char** argv) try {
    Gallery gallery;
    ContactSheet sheet;
    engine::Engine::Options options{.registerComponents = RegisterComponents};
    std::string kind, output = "gallery.png", background = "#8fb25b";

    // Left empty when the option is not given, because the defaults depend on the kind, which is
    // known only after parsing.
    std::optional<int> columns, cellPixels;

    CLI::App app("Draws labelled contact sheets of sprites, templates, clips, screens and maps.");
    app.add_option("kind", kind, "What to show")->required()->check(CLI::IsMember(kKinds));
    app.add_option("paths", gallery.paths, "Resources or folders, such as IconUI or Prefab/Grass/Fern")->required();
    app.add_option("-o,--output", output, "The PNG file to write");
    app.add_option("--match", gallery.match, "Only resources (or clips) with this in their names");
    app.add_option("--columns", columns, "Cells in a row, and frames of a clip")->check(CLI::Range(1, 32));
    app.add_option("--cell", cellPixels, "A cell's width in pixels")->check(CLI::Range(32, 2048));
    app.add_option("--background", background, "As #RRGGBB");
    // Each use takes one folder, so that the positional words after it are not swallowed as
    // further folders.
    app.add_option("--assets", options.extraAssetFolders, "A folder to search before the shipped assets")
        ->allow_extra_args(false);
    app.add_flag("--groups", gallery.groups, "Also each group of a sprite");
    app.add_flag("--colliders", gallery.exhibit.colliders, "Outline the colliders of templates");
    app.add_option("--scale", gallery.exhibit.pixelsPerWorldUnit, "Pixels to the world unit, the same for all");
    app.add_option("--show", gallery.exhibit.shown, "Objects to switch on, as a,b")->delimiter(',');
    app.add_option("--hide", gallery.exhibit.hidden, "Objects to switch off, as a,b")->delimiter(',');
    app.add_option("--area", gallery.area, "The part of a map to show, as x,z,radius")->delimiter(',')->expected(3);
    // Returns from main on a wrong argument or `--help`, before the engine starts.
    CLI11_PARSE(app, argc, argv);

    const engine::Engine game(options);
    // Without the quotes, the `#` would open a YAML comment and the colour would be lost.
    sheet.background = engine::Node::Parse("'" + background + "'", "--background").AsColor();
    sheet.columns = columns.value_or(kKinds.at(kind).columns);
    sheet.cellPixels = cellPixels.value_or(kKinds.at(kind).cellPixels);
    GameData::lang = Language::English;
    (gallery.*kKinds.at(kind).add)(sheet);
    if (sheet.cells.empty()) throw std::runtime_error("there is nothing to show");
    for (const std::filesystem::path& file : sheet.Save(output)) fmt::print("{}\n", file.string());
    // Resources that did not load were reported without an exception. The sheet is saved with the
    // rest, and the exit code still tells a script that something was left out.
    return engine::Errors::Count() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "velunder-gallery: {}\n", error.what());
    return EXIT_FAILURE;
}
