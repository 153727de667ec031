/*
 * Turns sprite paths into handles on cached data. On a miss, Load has ReadSprite look for an SVG
 * first and then for a PNG, and parsed SVG files have a cache of their own, so that the groups of
 * one file share it. Nothing is taken out of either cache, which is what keeps the handles valid.
 * Only size, pivot and the like are read here; pixels are made in SpriteData::Rasterise.
 */
#include "engine/render/Sprite.h"

#include <fstream>
#include <map>
#include <mutex>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/Errors.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/raster/Sdl.h"
#include "engine/render/raster/SpriteData.h"
#include "engine/render/raster/SvgFile.h"

namespace engine {
namespace {

/// "File#group" in its two halves.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    const size_t mark = path.find('#');
    // With no mark, the first half is the whole path and the second is empty. Both are views into
    // the argument and must not outlive it.
    return {path.substr(0, mark), mark == path.npos ? "" : path.substr(mark + 1)};
}

/// None when there is no such file.
std::shared_ptr<const SvgFile> FindSvg(std::string_view path) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_ptr<const SvgFile>> files;

    const std::optional<std::filesystem::path> file = AssetFiles::Find(path, ".svg");
    if (!file) return {};
    const std::scoped_lock lock(mutex);
    std::shared_ptr<const SvgFile>& svg = files[*file];
    // Parsed under the lock, so two threads that want one file parse it once. If parsing throws,
    // the entry stays null and the next call tries again.
    if (!svg) svg = std::make_shared<SvgFile>(*file);
    return svg;
}

/// From the header alone: decoding a map picture takes far longer than a frame.
Vec2 ReadPngSize(const std::filesystem::path& file) {
    // The size follows the 8 bytes of signature and the 8 that open the first chunk. Zeroed
    // beforehand, so a file that is missing or too short fails the check below.
    struct {
        char signature[16];
        std::uint32_t width, height;
    } header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    if (!std::string_view(header.signature, sizeof header.signature).starts_with("\x89PNG") || !header.width ||
        !header.height) {
        throw AssetError(file.string() + ": this is not a PNG picture");
    }
    // PNG stores its numbers with the high byte first.
    return {SDL_SwapBE32(header.width), SDL_SwapBE32(header.height)};
}

SpriteData ReadSprite(std::string_view path) {
    const auto [file, groupName] = SplitPath(path);
    if (const std::shared_ptr<const SvgFile> svg = FindSvg(file)) {
        const SpriteData whole{.path = std::string(path),
                               .size = svg->Size(),
                               .pivot = svg->Pivot(),
                               .slice = svg->Slice(),
                               .svg = svg,
                               .resolution = svg->Resolution()};
        if (groupName.empty()) return whole;
        const SvgFile::Group* group = svg->FindGroup(groupName);
        if (!group) throw AssetError(fmt::format("{}.svg: there is no group '{}'", file, groupName));
        // A group keeps the size and slice of the whole file; only its pivot, name and resolution
        // are its own.
        SpriteData part = whole;
        part.pivot = group->pivot;
        part.group = group->part.name;
        part.resolution = group->resolution;
        return part;
    }
    const std::optional<std::filesystem::path> png = AssetFiles::Find(path, ".png");
    if (!png) throw AssetError(fmt::format("{}: there is no such sprite", path));
    const Vec2 size = ReadPngSize(*png);
    // A PNG names no pivot, so it gets its middle: (32, 16) for one of 64 by 32.
    return {.path = std::string(path), .size = size, .pivot = size / 2.f, .png = *png};
}

}  // namespace

// Only an SVG heeds the scale. A PNG comes in its own pixels, laid over a rectangle of its full
// size.
Bitmap SpriteData::Rasterise(float scale) const {
    if (svg) return svg->Rasterise(group, scale);
    const Surface surface(IMG_Load(png.c_str()));
    if (!surface) throw AssetError(png.string() + ": " + IMG_GetError());
    return Bitmap::FromSurface(*surface, {Vec2(0), size});
}

Sprite Sprite::Load(std::string_view path) {
    static std::mutex mutex;
    static std::map<std::string, SpriteData, std::less<>> sprites;

    const std::scoped_lock lock(mutex);
    auto found = sprites.find(path);
    // When ReadSprite throws, nothing is stored, so a later call looks again.
    if (found == sprites.end()) found = sprites.emplace(path, ReadSprite(path)).first;
    // Entries of a std::map stay where they are as it grows, so this pointer holds.
    return Sprite(&found->second);
}

bool Sprite::Exists(std::string_view path) {
    const auto [file, group] = SplitPath(path);
    if (group.empty()) return AssetFiles::Find(file, ".svg") || AssetFiles::Find(file, ".png");
    // To know a group, the file must be parsed, which leaves it cached for Load.
    const std::shared_ptr<const SvgFile> svg = FindSvg(file);
    return svg && svg->FindGroup(group);
}

const std::string& Sprite::Path() const {
    static const std::string none;
    return data ? data->path : none;
}

Vec2 Sprite::Size() const {
    return data ? data->size : Vec2(0);
}

Vec2 Sprite::Pivot() const {
    return data ? data->pivot : Vec2(0);
}

std::optional<Rect> Sprite::Slice() const {
    return data ? data->slice : std::nullopt;
}

std::vector<RigPart> ReadRig(std::string_view path) {
    const std::shared_ptr<const SvgFile> svg = FindSvg(path);
    if (!svg) throw AssetError(fmt::format("{}.svg: there is no such file", path));
    std::vector<RigPart> parts;
    for (const SvgFile::Group& group : svg->Groups()) parts.push_back(group.part);
    return parts;
}

}  // namespace engine
