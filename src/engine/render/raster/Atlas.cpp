/*
 * Packs bitmaps into texture pages of a fixed width that start low and grow downwards in steps.
 * Adding a bitmap tries each page's holes, then the skyline of what is filled, and opens a new
 * page when none has room. Growth and repacking move pixels to new textures, within the GL if the
 * renderer uses it and otherwise by reading them back through a band. Growth leaves the regions
 * handed out on the old texture, so the recorded moves must be followed; repacking rewrites the
 * regions it is given.
 */
#include "engine/render/raster/Atlas.h"

#include <numeric>
#include <string_view>
#include <tuple>

#include "engine/render/raster/Gl.h"

namespace engine {
namespace {

// Each page has a white square of this side in its top left corner, reserved before anything else
// so that nothing is laid over it.
constexpr int kWhiteSide = 2;
// The skyline has one height for each strip of this many pixels, so a bitmap 5 wide takes two
// strips, 8 pixels.
constexpr int kStripWidth = 4;
/// Room that a bitmap shuts in is lost for good, so it weighs more than lying lower on the page.
constexpr int kCostOfGap = 4;
constexpr int kLargestShareOfPage = 12;
/// Room narrower or lower than this takes no more than a glyph's gutter.
constexpr int kSmallestHole = 6;

// Sizes of zero or less fail the test too, so callers can pass what is left of an exact fit.
void KeepIfUseful(std::vector<glm::ivec4>& holes, glm::ivec2 corner, glm::ivec2 size) {
    if (size.x >= kSmallestHole && size.y >= kSmallestHole) holes.emplace_back(corner, size);
}

/// What a page's growth calls of the GL, which SDL has loaded, to copy within it.
struct PageGl : GlFramebuffers {
    decltype(&::glCopyTexSubImage2D) copyTexSubImage2D;

    void LoadOwn(GlLoader& load) {
        LoadFramebuffers(load);
        load(copyTexSubImage2D, "glCopyTexSubImage2D");
    }

    /// The GL's name of one of the renderer's textures; none if it is not a plain 2D texture.
    GLuint NameOf(SDL_Texture& texture) const {
        const auto kept = KeepTexture();
        // SDL's bind and unbind also switch the 2D target on and off, so its state is noted here
        // and put back after the unbind.
        const bool wasEnabled = isEnabled(GL_TEXTURE_2D);
        // One that the renderer binds to another target, as a rectangle, then reads as none.
        bindTexture(GL_TEXTURE_2D, 0);
        float ignored = 0;
        if (SDL_GL_BindTexture(&texture, &ignored, &ignored) != 0) return 0;
        const GLint name = Integer(GL_TEXTURE_BINDING_2D);
        SDL_GL_UnbindTexture(&texture);
        (wasEnabled ? enable : disable)(GL_TEXTURE_2D);
        return static_cast<GLuint>(name);
    }

    /// Rectangles of one texture onto others, texel for texel, without leaving the GL. False if it could not.
    bool Copy(SDL_Texture& from, std::span<const Atlas::Piece> pieces) const {
        const GLuint fromName = NameOf(from);
        if (!fromName) return false;
        // Every target's name is looked up once, before any texel moves, so a texture without one
        // fails the call with nothing copied.
        std::vector<std::pair<SDL_Texture*, GLuint>> names;
        for (const Atlas::Piece& piece : pieces) {
            if (std::ranges::find(names, piece.to, &std::pair<SDL_Texture*, GLuint>::first) != names.end()) continue;
            names.emplace_back(piece.to, NameOf(*piece.to));
            if (!names.back().second) return false;
        }
        // An error left over from earlier calls would make the check at the end report this copy
        // as failed.
        ClearErrors();
        const auto keptTexture = KeepTexture();
        const auto keptFramebuffer = KeepReadFramebuffer();
        GLuint framebuffer = 0;
        genFramebuffers(1, &framebuffer);
        bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        // glCopyTexSubImage2D reads from the read framebuffer and writes to the bound texture, so
        // the source is attached here and each target is bound in turn.
        framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fromName, 0);
        const bool complete = checkFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // An incomplete framebuffer leaves an empty span: nothing is copied, but the cleaning up
        // below still runs.
        for (const Atlas::Piece& piece : complete ? pieces : std::span<const Atlas::Piece>()) {
            bindTexture(GL_TEXTURE_2D,
                        std::ranges::find(names, piece.to, &std::pair<SDL_Texture*, GLuint>::first)->second);
            copyTexSubImage2D(GL_TEXTURE_2D, 0, piece.at.x, piece.at.y, piece.from.x, piece.from.y, piece.from.w,
                              piece.from.h);
        }
        // Let go of the old page, so that it goes once the renderer frees it.
        framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        deleteFramebuffers(1, &framebuffer);
        return complete && getError() == GL_NO_ERROR;
    }
};

}  // namespace

// Throws if SDL cannot make the texture. Atlas::Copy sets its source back to this blend mode when
// done, so the two must agree.
Texture CreateTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access) {
    Texture texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) ThrowSdlError("cannot create a texture");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void DestroyTarget(SDL_Renderer& renderer, Texture& texture) {
    if (!texture) return;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    const std::optional<PageGl> gl =
        info.name && std::string_view(info.name) == "opengl" ? LoadGl<PageGl>() : std::nullopt;
    if (gl) {
        // Made the target, it is attached to the framebuffer that is bound then, from which it is taken off.
        SDL_Texture* const target = SDL_GetRenderTarget(&renderer);
        // If the switch fails, another framebuffer is still bound, and detaching would strip that
        // one instead.
        if (SDL_SetRenderTarget(&renderer, texture.get()) == 0) {
            gl->framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        }
        // If this texture was itself the target, the renderer goes back to its default one, as it
        // must not be left aimed at a texture that is about to be freed.
        SDL_SetRenderTarget(&renderer, target == texture.get() ? nullptr : target);
    }
    texture.reset();
}

// Made at the first call, so copies that stay within the GL never cost this texture.
SDL_Texture& Band::Target() {
    if (!texture) texture = CreateTexture(*renderer, width, rows, SDL_TEXTUREACCESS_TARGET);
    return *texture;
}

// Add relies on this limit, as its search ends only when a page has room. With a side of 1024 the
// longer edge may be 512 and the area 87381 pixels: 512 by 170 passes, 512 by 171 does not.
bool Atlas::Takes(const Bitmap& bitmap) const {
    return std::max(bitmap.width, bitmap.height) <= side / 2 &&
           bitmap.width * bitmap.height <= side * side / kLargestShareOfPage;
}

// Solves both limits of Takes for the scale; the larger divisor is the stricter limit. With a side
// of 1024, 100 by 100 gives max(200, 346.4), so 1020 / 346.4 = 2.94, bound by area; 400 by 10
// gives max(800, 219), so 1.275, bound by length. The strip's width taken off the side leaves some
// room for rounding up to whole pixels.
float Atlas::LargestScaleOf(Vec2 size) const {
    const float inside = static_cast<float>(side - kStripWidth);
    return inside / std::max(2 * std::max(size.x, size.y), std::sqrt(size.x * size.y * kLargestShareOfPage));
}

Region Atlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = bitmap.WithGutter();
    // Earlier pages come first, so gaps in them are used before a later page is touched. A page
    // added at the end is tried in the same pass.
    for (size_t index = 0;; ++index) {
        if (index == pages.size()) AddPage();
        std::optional<glm::ivec2> corner = FillHole(pages[index], padded.width, padded.height);
        if (!corner) corner = Reserve(pages[index], padded.width, padded.height);
        if (!corner) continue;

        Page& page = pages[index];
        // Growing replaces the page's texture and height, so the upload and the region below must
        // come after it.
        if (corner->y + padded.height > page.height) Grow(page, corner->y + padded.height);
        const SDL_Rect place{corner->x, corner->y, padded.width, padded.height};
        SDL_UpdateTexture(page.texture.get(), &place, padded.pixels.data(),
                          padded.width * static_cast<int>(sizeof(Bitmap::Pixel)));
        usedPixels += padded.pixels.size();
        // One texel in from each edge, which leaves the gutter out. Rows run downwards, so the
        // bottom has the larger v: a 10 by 6 bitmap whose padded corner is at 4, 0 spans 5, 7 to
        // 15, 1.
        const Vec2 bottomLeft(place.x + 1, place.y + 1 + bitmap.height),
            topRight(place.x + 1 + bitmap.width, place.y + 1), pageSize(side, page.height);
        return {page.texture.get(), bitmap.covers, {bottomLeft / pageSize, topRight / pageSize}, true};
    }
}

// The old rows lie at the top of a page of the same width, so only v shrinks: from 256 rows to 512
// the share is 0.5, and v 0.4 becomes 0.2. Moves must be followed in the order they were made,
// since a page that grew twice starts its second move from the texture that the first led to.
void Atlas::Move::Follow(Region& region) const {
    if (region.texture != from) return;
    region.texture = to;
    region.uv.min.y *= heightShare;
    region.uv.max.y *= heightShare;
}

// Measured against one page at full height, gutters included, so several pages can bring it above
// 1.
float Atlas::Fullness() const {
    return static_cast<float>(usedPixels) / static_cast<float>(side * side);
}

// Outgrown textures count for as long as they are held. Their heights are asked of SDL, as only
// the texture itself is kept.
size_t Atlas::Bytes() const {
    size_t rows = 0;
    for (const Page& page : pages) rows += page.height;
    for (const Texture& texture : outgrown) {
        int height = 0;
        SDL_QueryTexture(texture.get(), nullptr, nullptr, nullptr, &height);
        rows += height;
    }
    return rows * side * sizeof(Bitmap::Pixel);
}

// Finds the cheapest place on the skyline, where `filled` holds the first free row of each strip.
// Over strips filled to 0, 10 and 10, a bitmap three strips wide lies at 10 with a mean gap of 10
// - 20 / 3 = 4, so it costs 10 + 4 * 4 = 26, and a level place at 20 wins. The limit is the full
// side and not the page's present height, so the caller has to see to growth.
std::optional<glm::ivec2> Atlas::Reserve(Page& page, int width, int height) const {
    const int strips = (width + kStripWidth - 1) / kStripWidth;
    std::optional<glm::ivec2> best;
    int leastCost = 0;
    for (int first = 0; first + strips <= std::ssize(page.filled); ++first) {
        // Only at the edge of something: anywhere else would leave a sliver.
        if (first > 0 && page.filled[first] == page.filled[first - 1]) continue;
        const std::span<const int> below(&page.filled[first], strips);
        const int top = std::ranges::max(below);
        const int meanGap = top - std::reduce(below.begin(), below.end()) / strips;
        const int cost = top + kCostOfGap * meanGap;
        // Of equal costs the leftmost stays.
        if (top + height > side || (best && cost >= leastCost)) continue;
        best = {first * kStripWidth, top};
        leastCost = cost;
    }
    if (!best) return best;
    const int first = best->x / kStripWidth;
    // What the bitmap shuts in beneath it becomes holes for FillHole, one for each run of strips
    // of equal height.
    for (int strip = first, end = first + strips; strip < end;) {
        const int floor = page.filled[strip];
        int next = strip + 1;
        while (next < end && page.filled[next] == floor) ++next;
        KeepIfUseful(page.holes, {strip * kStripWidth, floor}, {(next - strip) * kStripWidth, best->y - floor});
        strip = next;
    }
    std::fill_n(&page.filled[first], strips, best->y + height);
    return best;
}

// Takes the smallest hole by area that holds the size, and cuts what remains into two holes that
// do not overlap.
std::optional<glm::ivec2> Atlas::FillHole(Page& page, int width, int height) {
    const glm::ivec2 size(width, height);
    auto best = page.holes.end();
    for (auto hole = page.holes.begin(); hole != page.holes.end(); ++hole) {
        const glm::ivec2 room(hole->z, hole->w);
        if (room.x < width || room.y < height) continue;
        if (best == page.holes.end() || room.x * room.y < best->z * best->w) best = hole;
    }
    if (best == page.holes.end()) return std::nullopt;

    // Copied out first, because the hole's slot is overwritten by the last one just below.
    const glm::ivec2 corner(best->x, best->y), room(best->z, best->w), rest = room - size;
    *best = page.holes.back();
    page.holes.pop_back();
    // The larger piece of what is left stays whole.
    const bool widthLeft = rest.x > rest.y;
    // For 10 by 12 in a hole of 30 by 20, 20 by 8 is left over: the piece to the right keeps the
    // full height, 20 by 20, and the one below gets 10 by 8.
    KeepIfUseful(page.holes, corner + glm::ivec2(width, 0), {rest.x, widthLeft ? room.y : height});
    KeepIfUseful(page.holes, corner + glm::ivec2(0, height), {widthLeft ? width : room.x, rest.y});
    return corner;
}

void Atlas::AddPage() {
    const int height = side / kGrowthSteps;
    Page& page = pages.emplace_back(Page{CreateTexture(*renderer, side, height, SDL_TEXTUREACCESS_STATIC), height,
                                         std::vector<int>(side / kStripWidth)});
    const std::vector<Bitmap::Pixel> white(kWhiteSide * kWhiteSide, {255, 255, 255, 255});
    const SDL_Rect corner{0, 0, kWhiteSide, kWhiteSide};
    SDL_UpdateTexture(page.texture.get(), &corner, white.data(), kWhiteSide * sizeof(Bitmap::Pixel));
    // On an empty skyline this yields the corner 0, 0, where the white was just put.
    Reserve(page, kWhiteSide, kWhiteSide);
}

// The old texture goes to `outgrown` instead of being freed, because regions point at it until
// they follow the move.
void Atlas::Grow(Page& page, int height) {
    const int taller = HeightFor(height);
    Texture texture = CreateTexture(*renderer, side, taller, SDL_TEXTUREACCESS_STATIC);
    // Copying may throw, so it comes before any change to the page.
    CopyRows(*page.texture, page.height, *texture);
    // Needs the old texture and the old height, both replaced below.
    moves.push_back({page.texture.get(), texture.get(), static_cast<float>(page.height) / static_cast<float>(taller)});
    outgrown.push_back(std::exchange(page.texture, std::move(texture)));
    page.height = taller;
}

// Rounds up to a whole step, within one step and the full side: with steps of 256, 257 becomes 512
// and 0 becomes 256.
int Atlas::HeightFor(int height) const {
    const int step = side / kGrowthSteps;
    return std::clamp((height + step - 1) / step * step, step, side);
}

// The reverse of what Add returns: rounding recovers whole pixels from the uv, and one texel more
// on each side takes the gutter in again. A region on an outgrown texture is on no page and gives
// none, so moves must be followed before KeepOnly.
std::optional<SDL_Rect> Atlas::PlaceOf(const Region& region) const {
    const auto page = std::ranges::find(pages, region.texture, [](const Page& page) { return page.texture.get(); });
    if (page == pages.end()) return std::nullopt;
    const int left = static_cast<int>(std::lround(region.uv.min.x * static_cast<float>(side))),
              right = static_cast<int>(std::lround(region.uv.max.x * static_cast<float>(side))),
              top = static_cast<int>(std::lround(region.uv.max.y * static_cast<float>(page->height))),
              bottom = static_cast<int>(std::lround(region.uv.min.y * static_cast<float>(page->height)));
    return SDL_Rect{left - 1, top - 1, right - left + 2, bottom - top + 2};
}

// Plans a fresh packing without textures, and carries it out only if it saves enough. False leaves
// pages and regions as they were. After true, a region that was on a page but not among `kept`
// points at a freed texture and must not be drawn.
bool Atlas::KeepOnly(std::span<Region* const> kept) {
    struct Laid {
        Region* region;
        SDL_Rect from;
        size_t page = 0;
        glm::ivec2 corner{0};
    };
    std::vector<Laid> laid;
    // Regions that lie on no page are passed over and stay unchanged.
    for (Region* region : kept) {
        if (const std::optional<SDL_Rect> place = PlaceOf(*region)) laid.push_back({region, *place});
    }
    // The tallest first, as the cache adds them, so that they pack as well; of one height, in the order that they lie
    // on the pages now, so that where each goes depends on nothing but where they were.
    const auto order = [&](const Laid& one) {
        const auto page =
            std::ranges::find(pages, one.region->texture, [](const Page& of) { return of.texture.get(); });
        return std::tuple(-one.from.h, page - pages.begin(), one.from.y, one.from.x);
    };
    std::ranges::sort(laid, {}, order);
    std::vector<Page> fresh;
    size_t used = 0;
    for (Laid& one : laid) {
        // The same search as in Add, but growth is only noted as a height, since there is no
        // texture yet.
        for (one.page = 0;; ++one.page) {
            if (one.page == fresh.size()) {
                Page& page = fresh.emplace_back(Page{{}, 0, std::vector<int>(side / kStripWidth)});
                Reserve(page, kWhiteSide, kWhiteSide);
            }
            Page& page = fresh[one.page];
            std::optional<glm::ivec2> corner = FillHole(page, one.from.w, one.from.h);
            if (!corner) corner = Reserve(page, one.from.w, one.from.h);
            if (!corner) continue;
            one.corner = *corner;
            page.height = std::max(page.height, corner->y + one.from.h);
            break;
        }
        used += static_cast<size_t>(one.from.w) * one.from.h;
    }
    // The saving must reach two growth steps and a quarter of the present rows. With a side of
    // 1024 and steps of 256, 1024 rows must come down to 512, where the steps decide, and 4096
    // rows to 3072, where the quarter does.
    int rows = 0, freshRows = 0;
    for (const Page& page : pages) rows += page.height;
    // With a step of room to spare, since what comes back into view would have the page grow at once, and each time
    // it is copied.
    for (Page& page : fresh) freshRows += page.height = HeightFor(page.height + side / kGrowthSteps);
    // Each time, what shows them is painted anew.
    if (rows - freshRows < std::max(2 * side / kGrowthSteps, rows / 4)) return false;

    const std::vector<Bitmap::Pixel> white(kWhiteSide * kWhiteSide, {255, 255, 255, 255});
    const SDL_Rect corner{0, 0, kWhiteSide, kWhiteSide};
    for (Page& page : fresh) {
        page.texture = CreateTexture(*renderer, side, page.height, SDL_TEXTUREACCESS_STATIC);
        SDL_UpdateTexture(page.texture.get(), &corner, white.data(), kWhiteSide * sizeof(Bitmap::Pixel));
    }
    // One call for each old page moves all its pieces together. It finds them by the regions'
    // textures, so the regions may be rewritten only after this loop.
    for (const Page& old : pages) {
        std::vector<Piece> pieces;
        for (const Laid& one : laid) {
            if (one.region->texture == old.texture.get()) {
                pieces.push_back({fresh[one.page].texture.get(), one.from, {one.corner.x, one.corner.y}});
            }
        }
        if (!pieces.empty()) Copy(*old.texture, pieces);
    }
    for (const Laid& one : laid) {
        const Page& page = fresh[one.page];
        const Vec2 bottomLeft(one.corner.x + 1, one.corner.y + one.from.h - 1),
            topRight(one.corner.x + one.from.w - 1, one.corner.y + 1), pageSize(side, page.height);
        one.region->texture = page.texture.get();
        one.region->uv = {bottomLeft / pageSize, topRight / pageSize};
    }
    // Frees the old pages, so it has to follow the copying.
    pages = std::move(fresh);
    usedPixels = used;
    return true;
}

// The rows keep their places, which is why Move needs to correct nothing but v.
void Atlas::CopyRows(SDL_Texture& from, int rows, SDL_Texture& to) {
    const Piece rowsOnTop{&to, {0, 0, side, rows}, {0, 0}};
    Copy(from, {&rowsOnTop, 1});
}

// Tries the GL first; if that fails, all pieces are copied again through the band, which
// overwrites whatever had arrived.
void Atlas::Copy(SDL_Texture& from, std::span<const Piece> pieces) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Of the GL that is loaded now: SDL loads it again for a later window, perhaps elsewhere.
    if (info.name && std::string_view(info.name) == "opengl") {
        // What the renderer has queued goes first: it may draw from the old page.
        SDL_RenderFlush(renderer);
        if (const std::optional<PageGl> gl = LoadGl<PageGl>(); gl && gl->Copy(from, pieces)) return;
    }
    SDL_Texture& rowsBand = band->Target();
    int bandWidth = 0, bandRows = 0;
    SDL_QueryTexture(&rowsBand, nullptr, nullptr, &bandWidth, &bandRows);
    // A piece can be as wide as a page, and it is cut into bands by rows only.
    if (bandWidth < side) throw std::logic_error("the band is narrower than the atlas");
    std::vector<Bitmap::Pixel> pixels(static_cast<size_t>(side) * bandRows);
    SDL_Texture* const target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, &rowsBand);
    // Copied as they are, neither blended nor filtered.
    SDL_SetTextureBlendMode(&from, SDL_BLENDMODE_NONE);
    bool read = true;
    for (const Piece& piece : pieces) {
        const int pitch = piece.from.w * static_cast<int>(sizeof(Bitmap::Pixel));
        // With a band of 256 rows, a piece 600 high goes in steps of 256, 256 and 88. Each is read
        // back before the next is drawn over it.
        for (int top = 0; top < piece.from.h && read; top += bandRows) {
            const int rows = std::min(bandRows, piece.from.h - top);
            const SDL_Rect in{piece.from.x, piece.from.y + top, piece.from.w, rows}, out{0, 0, in.w, rows},
                onto{piece.at.x, piece.at.y + top, in.w, rows};
            SDL_RenderCopy(renderer, &from, &in, &out);
            read = SDL_RenderReadPixels(renderer, &out, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch) == 0;
            if (read) SDL_UpdateTexture(piece.to, &onto, pixels.data(), pitch);
        }
    }
    // The blend mode and the render target are put back before the throw, so a failed read does
    // not leave the renderer drawing into the band.
    SDL_SetTextureBlendMode(&from, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, target);
    if (!read) ThrowSdlError("cannot read a page of the atlas");
}

}  // namespace engine
