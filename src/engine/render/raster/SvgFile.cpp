/*
 * Takes an SVG file apart into strings of markup once, then builds a small SVG document from them
 * whenever a picture is wanted at some scale. The constructor hands the text to a Reader, which
 * goes in a fixed order: the root's geometry first, since pivots are converted with it, then
 * gradients and what is not drawn, then the top-level elements, and last the links from groups to
 * their parents. The parsed XML is not kept.
 */
#include "engine/render/raster/SvgFile.h"

#include <fstream>
#include <set>
#include <sstream>

#include <SDL_image.h>
#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/Errors.h"
#include "engine/Strings.h"
#include "engine/render/raster/Sdl.h"

namespace engine {
namespace {

using Names = std::set<std::string_view>;

const Names kGradients{"linearGradient", "radialGradient"};
const Names kOtherElements{"svg",  "g",        "path",    "rect", "circle", "ellipse", "line",
                           "defs", "polyline", "polygon", "stop", "title",  "desc"};
const Names kDroppedAttributes{"clip-path",  "mask",       "filter",      "class",         "marker-start",
                               "marker-mid", "marker-end", "paint-order", "vector-effect", "mix-blend-mode"};
// Rasterise writes these anew on its own root, so ReadRoot leaves them out of rootStyle.
const Names kRootGeometry{"width", "height", "viewBox", "preserveAspectRatio"};

std::string MarkupOf(pugi::xml_node node) {
    std::ostringstream markup;
    node.print(markup, "", pugi::format_raw);
    return markup.str();
}

}  // namespace

class SvgFile::Reader {
public:
    Reader(SvgFile& svg, std::string text) : svg(svg), text(std::move(text)) {}

    void Read() {
        // load_buffer parses a copy, so `text` stays as it was read and Located can count lines in
        // it.
        const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
        if (!parsed) throw AssetError(Located(parsed.offset, parsed.description()));
        const pugi::xml_node root = document.child("svg");
        if (!root) throw AssetError(Located(0, "this is not an SVG picture"));
        ReadRoot(root);
        Survey(root);
        for (const pugi::xml_node child : root.children()) ReadTopLevel(child);
        // Only now, since a group may name a parent that comes later in the file.
        CheckParents(root);
        // Kept for as long as the game runs, to be drawn again at other sizes: what grew piece by piece gives back
        // the room it kept for more.
        for (Visible& part : svg.visible) part.markup.shrink_to_fit();
        svg.visible.shrink_to_fit();
        svg.groups.shrink_to_fit();
        svg.definitions.shrink_to_fit();
        svg.rootStyle.shrink_to_fit();
    }

private:
    std::string Located(std::ptrdiff_t offset, std::string_view problem) const {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, offset), '\n');
        return fmt::format("{}:{}: {}", svg.name, line, problem);
    }

    [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem) const {
        throw AssetError(Located(node.offset_debug(), problem));
    }

    // None if the attribute is missing. Commas count as spaces, so "1,2 3,4" gives four numbers.
    // Too few leave the stream failed, one too many is read into `surplus`, and both throw.
    template <size_t N>
    std::optional<std::array<float, N>> Numbers(pugi::xml_node node, const char* key) const {
        if (!node.attribute(key)) return {};
        std::istringstream words(ReplaceAll(node.attribute(key).value(), ",", " "));
        std::array<float, N> numbers{};
        for (float& number : numbers) words >> number;
        if (float surplus = 0; !words || words >> surplus) Fail(node, fmt::format("{} takes {} numbers", key, N));
        return numbers;
    }

    float ResolutionOf(pugi::xml_node node, float fallback) const {
        const float resolution = Numbers<1>(node, "data-resolution").value_or(std::array{fallback})[0];
        if (!(resolution > 0 && resolution <= 1)) Fail(node, "data-resolution is a share of at most 1");
        return resolution;
    }

    // Turns the file's y down into y up from the bottom left, so topLeft and size must be set
    // before. With a viewBox of "10 20 100 50", a data-pivot of "30 40" becomes (20, 30): 30 - 10,
    // and 20 + 50 - 40.
    Vec2 PivotOf(pugi::xml_node node, Vec2 fallback) const {
        const auto point = Numbers<2>(node, "data-pivot");
        return point ? Vec2((*point)[0] - svg.topLeft.x, svg.topLeft.y + svg.size.y - (*point)[1]) : fallback;
    }

    void ReadRoot(pugi::xml_node root) {
        // Without a viewBox the picture starts at 0, 0 and takes its size from width and height; a
        // missing one reads as 0 and is refused below.
        const std::array<float, 4> declared{0, 0, root.attribute("width").as_float(),
                                            root.attribute("height").as_float()};
        const auto [x, y, width, height] = Numbers<4>(root, "viewBox").value_or(declared);
        if (width <= 0 || height <= 0) Fail(root, "the picture has no size");
        svg.topLeft = {x, y};
        svg.size = {width, height};
        svg.pivot = PivotOf(root, svg.size / 2.f);
        svg.resolution = ResolutionOf(root, 1);
        if (const auto borders = Numbers<4>(root, "data-slice")) {
            const auto [left, top, right, bottom] = *borders;
            if (left + right > width || top + bottom > height) Fail(root, "data-slice is larger than the picture");
            // In a picture of 100 by 50, borders of "10 5 20 8" give the corners (10, 8) and (80,
            // 45).
            svg.slice = Rect{{left, bottom}, svg.size - Vec2(right, top)};
        }
        for (const pugi::xml_attribute attribute : root.attributes()) {
            if (kRootGeometry.contains(attribute.name())) continue;
            svg.rootStyle += fmt::format(R"( {}="{}")", attribute.name(), attribute.value());
        }
    }

    /// Gathers the gradients, and what cannot be drawn, at every depth. Our pictures nest a few groups deep; a
    /// bound keeps a broken or hostile file from taking one stack frame per element.
    void Survey(pugi::xml_node node, int depth = 0) {
        constexpr int kDeepest = 64;
        if (depth > kDeepest) Fail(node, fmt::format("elements are nested more than {} deep", kDeepest));
        const auto refuse = [&](std::string_view what) {
            svg.unsupported.push_back(Located(node.offset_debug(), fmt::format("'{}' is not drawn", what)));
        };
        if (kGradients.contains(node.name())) {
            // Copied whole into the defs of each picture drawn, so that a group drawn alone can
            // use a gradient from elsewhere in the file.
            svg.definitions += MarkupOf(node);
        } else if (!kOtherElements.contains(node.name())) {
            // Goes no deeper, so an unknown element gives one line and its contents none.
            return refuse(node.name());
        }
        const std::string_view style = node.attribute("style").value();
        for (const std::string_view dropped : kDroppedAttributes) {
            if (node.attribute(dropped.data()) || style.find(dropped) != style.npos) refuse(dropped);
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) Survey(child, depth + 1);
        }
    }

    void ReadTopLevel(pugi::xml_node node) {
        std::string markup = MarkupOf(node);
        const std::string id = node.attribute("id").value();
        const bool hidden = node.attribute("data-hidden").as_bool();
        if (std::string_view(node.name()) != "g" || id.empty()) {
            if (hidden) return;
            // Neighbours share one part, and a named group between them starts a new one, which
            // keeps the painting order: path, path, group, path gives three parts.
            if (svg.visible.empty() || svg.visible.back().group) svg.visible.emplace_back();
            svg.visible.back().markup += markup;
            return;
        }
        if (svg.FindGroup(id)) Fail(node, "a second group is named '" + id + "'");
        const Vec2 pivot = PivotOf(node, svg.pivot);
        const Vec2 offset = (pivot - svg.pivot) / Sprite::kUnitsPerWorldUnit;
        svg.groups.push_back({{id, node.attribute("data-parent").value(), offset, hidden},
                              pivot,
                              std::move(markup),
                              ResolutionOf(node, svg.resolution)});
        // After the push, the size is the new group's index plus one: the first gets 1, and 0
        // stays free for loose markup. A hidden group is not listed here, but can still be drawn
        // by name.
        if (!hidden) svg.visible.push_back({.group = svg.groups.size()});
    }

    void CheckParents(pugi::xml_node root) const {
        for (const Group& group : svg.groups) {
            const pugi::xml_node node = root.find_child_by_attribute("g", "id", group.part.name.c_str());
            size_t depth = 0;
            for (const Group* link = &group; !link->part.parent.empty();) {
                const std::string& parent = link->part.parent;
                link = svg.FindGroup(parent);
                if (!link) Fail(node, "there is no group '" + parent + "'");
                // A chain without a circle passes fewer parents than there are groups. If two
                // groups name each other, the third step makes the depth 3, more than 2, and
                // throws.
                if (++depth > svg.groups.size()) Fail(node, "data-parent leads in a circle");
            }
        }
    }

    SvgFile& svg;
    std::string text;
    pugi::xml_document document;
};

SvgFile::SvgFile(const std::filesystem::path& file) : name(file.string()) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw AssetError(name + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    Reader(*this, text.str()).Read();
}

// The pointer leads into `groups`, so it holds only until that vector grows.
const SvgFile::Group* SvgFile::FindGroup(std::string_view groupName) const {
    const auto found = std::ranges::find_if(groups, [&](const Group& group) { return group.part.name == groupName; });
    return found == groups.end() ? nullptr : &*found;
}

// Each side is at least one pixel: 30.4 by 0.8 units at scale 0.5 give 15 by 1. A name that is
// given must be that of a group in this picture.
Bitmap SvgFile::Rasterise(std::string_view group, float scale) const {
    // Stretched to whole pixels, so that a picture that fills its box leaves no half-covered edge.
    const Vec2 pixels = glm::max(glm::round(size * scale), Vec2(1));
    std::string visibleMarkup;
    if (group.empty()) {
        for (const Visible& part : visible) visibleMarkup += part.group ? groups[part.group - 1].markup : part.markup;
    }
    const std::string markup = fmt::format(
        R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"><defs>{}</defs><g{}>{}</g></svg>)",
        pixels.x, pixels.y, topLeft.x, topLeft.y, size.x, size.y, definitions, rootStyle,
        group.empty() ? visibleMarkup : FindGroup(group)->markup);
    // The stream reads `markup` in place, so the string has to outlive it. Loading leaves the
    // stream open, for its owner to close.
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(markup.data(), static_cast<int>(markup.size())));
    const Surface surface(IMG_LoadSVG_RW(stream.get()));
    if (!surface) throw AssetError(name + ": " + IMG_GetError());
    return Bitmap::FromSurface(*surface, {Vec2(0), size});
}

}  // namespace engine
