/*
 * Fills a contact sheet with cells for sprites, templates, animation clips, maps or interface
 * screens. Each Add method hands ForEachResource a way to list a folder and a function that makes
 * cells from one resource. The objects are built at once, but the draw functions run later, when
 * the sheet is saved, so they capture what they need. Objects are kept below inactive stands, so
 * that the game does not run them.
 */
#include "Gallery.h"

#include <fmt/format.h>

#include "engine/Errors.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetFiles.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "level/PlaceConstants.h"
#include "persistence/GameDataFileUtil.h"

using namespace engine;

namespace {

using Paths = std::vector<std::string>;

constexpr Vec2 kCanvasSize{854, 480};

Paths ListSprites(std::string_view folder) {
    Paths sprites = AssetFiles::List(folder, ".svg");
    std::ranges::move(AssetFiles::List(folder, ".png"), std::back_inserter(sprites));
    return sprites;
}

Paths ListMaps(std::string_view folder) {
    Paths maps = AssetFiles::List(folder, ".txt");
    std::erase_if(maps, [](const std::string& path) { return path.find("GameDataPlace") == path.npos; });
    return maps;
}

void ForEachResource(const Paths& paths, std::string_view match, Paths (*list)(std::string_view),
                     const std::function<void(const std::string&)>& add) {
    // A path may be a folder or a single resource: if listing it gives nothing, the path itself is
    // taken as the resource.
    for (std::string path : paths) {
        if (path.ends_with('/')) path.pop_back();
        const Paths inFolder = list(path);
        for (const std::string& resource : inFolder.empty() ? Paths{path} : inFolder) {
            // Caught for each resource, so that a broken one is reported and the others still get
            // their cells.
            try {
                if (resource.find(match) != resource.npos) add(resource);
            } catch (const AssetError& error) {
                Errors::Report(resource, error.what());
            }
        }
    }
}

std::string ShortName(const std::string& path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

ContactSheet::Cell SpriteCell(Sprite sprite) {
    const auto draw = [sprite](DrawList& list, const Rect& area) {
        const Vec2 fit = area.Size() / sprite.Size();
        const float scale = std::min(fit.x, fit.y);
        list.UseAtlas(AtlasKind::Interface, scale);
        // Read from right to left: the sprite's middle goes to the origin, is scaled there and
        // then moved to the middle of the cell.
        list.AddSprite(sprite, Affine::Move(area.Center()) * Affine::Scale(scale) * Affine::Move(-sprite.Size() / 2.f));
    };
    return {ShortName(sprite.Path()), fmt::format("{:g} x {:g}", sprite.Size().x, sprite.Size().y), draw};
}

ContactSheet::Cell MapCell(const std::string& path, std::optional<Rect> ground, const ExhibitOptions& options) {
    // Floors and waters reach far from where they stand.
    constexpr float kMargin = 20;
    const Ref<Object> map = NewStand();
    for (const PlaceParam& line : GameDataFileUtil::ParsePlaceLines(GameDataFileUtil::ReadPlaceDataFile(path))) {
        const std::string_view* prefab = PlaceConstants::prefabMap.Find(line.wpType);
        // This gives up the whole map, even if the object lies outside the ground that is asked
        // for.
        if (!prefab) throw AssetError(fmt::format("{} is of the unknown kind {}", line.wpTag, line.wpType));
        // For a ground from 0 to 10, objects from -20 to 30 are built, since they may reach into
        // it.
        if (ground && !Rect{ground->min - kMargin, ground->max + kMargin}.Contains({line.pos.x, line.pos.z})) continue;
        // A scale of 0 counts as 1, and the kinds in birdBirth ignore theirs.
        const float scale = line.scale == 0 || PlaceConstants::birdBirth.contains(line.wpType) ? 1 : line.scale;
        Object& object = *Instantiate(*prefab, map);
        object.SetActive(true);
        object.SetPosition(line.pos);
        // A negative scale mirrors along x only: -2 gives (-2, 2, 2).
        object.SetScale({scale, std::abs(scale), std::abs(scale)});
    }
    Exhibit shown(map, options);
    // Replaces the measured bounds, which would take in the margin. Ground z is foreshortened by
    // the tilt to become a height along the screen.
    if (ground) shown.SetBounds({ground->min * Vec2(1, View::kTilt), ground->max * Vec2(1, View::kTilt)});
    return {ShortName(path), fmt::format("{} objects, {:.0f} wide", map->Children().size(), shown.Size().x),
            [shown](DrawList& list, const Rect& area) { shown.Draw(list, area); }};
}

ContactSheet::Cell ScreenCell(const std::string& path, const ExhibitOptions& options) {
    const Ref<Object> canvas = NewStand(), frame = Object::Create("Frame", canvas);
    canvas->Add<Canvas>();
    const Ref<Widget> widget = frame->Add<Widget>();
    // The screen is laid out at this fixed size and then scaled as a whole, so its arrangement
    // does not depend on the size of the cell.
    widget->SetSize(kCanvasSize);
    Object& root = *Instantiate(path, frame);
    root.SetActive(true);
    ShowAndHide(root, options);
    // An opening board would be caught at the size it grows from.
    for (const Ref<Tween> tween : root.GetAllInChildren<Tween>()) tween->SetEnabled(false);

    const auto draw = [=](DrawList& list, const Rect& area) {
        const Vec2 fit = area.Size() / kCanvasSize;
        frame->SetScale(std::min(fit.x, fit.y));
        widget->SetScreenPosition(area.Center());
        // Interface takes no canvas as an argument, so each screen is active only while its own
        // cell is drawn; otherwise the others would show up in it. Layout has to follow the
        // activation and precede Draw.
        canvas->SetActive(true);
        Interface::Layout();
        Interface::Draw(list);
        canvas->SetActive(false);
    };
    return {ShortName(path), "", draw};
}

}  // namespace

void Gallery::AddSprites(ContactSheet& sheet) const {
    ForEachResource(paths, match, ListSprites, [&](const std::string& path) {
        sheet.cells.push_back(SpriteCell(Sprite::Load(path)));
        // With groups on, an SVG also gets a cell for each part of its rig, loaded by the path, a
        // # and the part's name.
        if (!groups || !AssetFiles::Find(path, ".svg")) return;
        for (const RigPart& part : ReadRig(path))
            sheet.cells.push_back(SpriteCell(Sprite::Load(path + "#" + part.name)));
    });
}

void Gallery::AddTemplates(ContactSheet& sheet) const {
    ForEachResource(paths, match, ListTemplates, [&](const std::string& path) {
        const Exhibit shown(path, exhibit);
        sheet.cells.push_back({ShortName(path), fmt::format("{:.1f} x {:.1f}", shown.Size().x, shown.Size().y),
                               [shown](DrawList& list, const Rect& area) { shown.Draw(list, area); }});
    });
}

void Gallery::AddClips(ContactSheet& sheet) const {
    // Every template is listed here, because match is compared with the names of the clips instead
    // of the paths.
    ForEachResource(paths, "", ListTemplates, [&](const std::string& path) {
        // All cells of a template share this one exhibit, which is why each draw function sets its
        // pose again.
        const auto shown = std::make_shared<Exhibit>(path, exhibit);
        for (const AnimationClip& clip : shown->Clips().Clips()) {
            if (clip.name.find(match) == clip.name.npos) continue;
            // A loop's last moment is its first again.
            const int gaps = std::max(clip.loops ? sheet.columns : sheet.columns - 1, 1);
            for (int frame = 0; frame < sheet.columns; ++frame) {
                const float seconds = clip.length * static_cast<float>(frame) / static_cast<float>(gaps);
                shown->Pose(clip, seconds);
                // The bounds only grow, and drawing happens after all frames are measured, so the
                // frames of a template share one scale and do not jump.
                shown->Measure();
                const auto draw = [shown, &clip, seconds](DrawList& list, const Rect& area) {
                    shown->Pose(clip, seconds);
                    shown->Draw(list, area);
                };
                sheet.cells.push_back({ShortName(path), fmt::format("{} {:.2f} s", clip.name, seconds), draw});
            }
        }
    });
}

void Gallery::AddMaps(ContactSheet& sheet) const {
    std::optional<Rect> ground;
    // The numbers are the centre's x and z and half the width: 10, 20 and 5 give x from 5 to 15
    // and z from 15 to 25. If area is not empty it must hold all three.
    if (!area.empty()) ground = {Vec2(area[0], area[1]) - area[2], Vec2(area[0], area[1]) + area[2]};
    // Ground that is square in the world appears flattened by the tilt, and this shape of cell
    // fits it exactly. The aspect holds for the whole sheet, including cells added before.
    sheet.cellAspect = 1 / View::kTilt;
    ForEachResource(paths, match, ListMaps,
                    [&](const std::string& path) { sheet.cells.push_back(MapCell(path, ground, exhibit)); });
}

void Gallery::AddScreens(ContactSheet& sheet) const {
    // 854 by 480 is about 1.78, so a cell 192 pixels wide gets a picture 108 high.
    sheet.cellAspect = kCanvasSize.x / kCanvasSize.y;
    ForEachResource(paths, match, ListTemplates,
                    [&](const std::string& path) { sheet.cells.push_back(ScreenCell(path, exhibit)); });
}
