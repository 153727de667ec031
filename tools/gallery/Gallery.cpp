#include "Gallery.h"

#include <fmt/format.h>

#include "engine/Errors.h"
#include "engine/assets/AssetFiles.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace {

using Paths = std::vector<std::string>;

Paths ListSprites(std::string_view folder) {
    Paths sprites = AssetFiles::List(folder, ".svg");
    std::ranges::move(AssetFiles::List(folder, ".png"), std::back_inserter(sprites));
    return sprites;
}

void ForEachResource(const Paths& paths, std::string_view match, Paths (*list)(std::string_view),
                     const std::function<void(const std::string&)>& add) {
    for (std::string path : paths) {
        if (path.ends_with('/')) path.pop_back();
        const Paths inFolder = list(path);
        for (const std::string& resource : inFolder.empty() ? Paths{path} : inFolder) {
            try {
                if (resource.find(match) != resource.npos) add(resource);
            } catch (const AssetError& error) {
                Errors::Report(resource, error.what());
            }
        }
    }
}

std::string ShortName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

ContactSheet::Cell SpriteCell(Sprite sprite) {
    const auto draw = [sprite](DrawList& list, const Rect& area) {
        const Vec2 fit = area.Size() / sprite.Size();
        const float scale = std::min(fit.x, fit.y);
        list.UseAtlas(AtlasKind::Interface, scale);
        list.AddSprite(sprite, Affine::Move(area.Center()) * Affine::Scale(scale) * Affine::Move(-sprite.Size() / 2.f));
    };
    return {ShortName(sprite.Path()), fmt::format("{:g} x {:g}", sprite.Size().x, sprite.Size().y), draw};
}

}  // namespace

void Gallery::AddSprites(ContactSheet& sheet) const {
    ForEachResource(paths, match, ListSprites, [&](const std::string& path) {
        sheet.cells.push_back(SpriteCell(Sprite::Load(path)));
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
    ForEachResource(paths, "", ListTemplates, [&](const std::string& path) {
        const auto shown = std::make_shared<Exhibit>(path, exhibit);
        for (const AnimationClip& clip : shown->Clips().Clips()) {
            if (clip.name.find(match) == clip.name.npos) continue;
            // A loop's last moment is its first again.
            const int gaps = std::max(clip.loops ? sheet.columns : sheet.columns - 1, 1);
            for (int frame = 0; frame < sheet.columns; ++frame) {
                const float seconds = clip.length * static_cast<float>(frame) / static_cast<float>(gaps);
                shown->Pose(clip, seconds);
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
