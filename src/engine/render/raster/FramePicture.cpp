#include "engine/render/raster/FramePicture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <ranges>
#include <string_view>
#include <unordered_set>

#include <SDL_opengl.h>

#include "engine/render/raster/Cells.h"
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

/// So far ahead a triangle is looked for in the other frame, before it is taken for one that is gone.
constexpr size_t kLookAhead = 48;
/// Beyond this share of the cells, the frame is painted whole.
constexpr float kMostChangedShare = 0.6f;
/// A run that fades over fewer cells is painted as it is: its two pictures would cost more than they save.
constexpr int kLeastFadingCells = 16;
/// A fade whose alphas stay the same for so many frames has come to rest, rather than fading slowly.
constexpr int kFramesToRest = 8;
/// A run that is new in a frame is taken to fade in if it is fainter than this.
constexpr int kMostAppearingAlpha = 64;
constexpr int kPixelBytes = 4;
constexpr size_t kNone = std::numeric_limits<size_t>::max();

/// Texture coordinates are told in texels, to a fraction that a page growing under them does not change.
constexpr double kTexelSteps = 32;

std::uint64_t MixedFloat(std::uint64_t mix, float value) {
    return Mixed(mix, std::bit_cast<std::uint32_t>(value));
}

std::uint64_t MixedTexel(std::uint64_t mix, float share, int side) {
    return Mixed(mix, static_cast<std::uint64_t>(std::llround(static_cast<double>(share) * side * kTexelSteps)));
}

bool Overlaps(glm::ivec2 low, glm::ivec2 high, glm::ivec2 otherLow, glm::ivec2 otherHigh) {
    return glm::all(glm::lessThan(low, otherHigh)) && glm::all(glm::lessThan(otherLow, high));
}

/// Mesa's software rasterisers copy the picture onto the window on X and keep it, as does a window that is never shown,
/// which has one buffer. Elsewhere the window may get another buffer, with anything on it, after each frame.
bool KeepsPicture(SDL_Renderer& renderer) {
    using GetString = const GLubyte*(APIENTRY*)(GLenum name);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    const char* video = SDL_GetCurrentVideoDriver();
    if (!info.name || std::string_view(info.name) != "opengl" || !video ||
        (std::string_view(video) != "x11" && std::string_view(video) != "offscreen")) {
        return false;
    }
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    const std::string_view rasteriser = name ? name : "";
    return rasteriser.starts_with("llvmpipe") || rasteriser.starts_with("softpipe");
}

/// Whether a triangle has any part in a rectangle: only where the rectangle lies wholly beyond one of its edges, it
/// has not, as it lies within its bounds.
bool Touches(const std::array<Vec2, 3>& corners, Vec2 low, Vec2 high) {
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % 3], across = corners[(i + 2) % 3] - from;
        Vec2 inwards(from.y - to.y, to.x - from.x);
        if (glm::dot(across, inwards) < 0) inwards = -inwards;
        const Vec2 farthest(inwards.x > 0 ? high.x : low.x, inwards.y > 0 ? high.y : low.y);
        if (glm::dot(farthest - from, inwards) < 0) return false;
    }
    return true;
}

/// Each byte as blending `with` over `without` at this alpha gives it, rounded to the nearest.
void Mix(const Uint8* without, const Uint8* with, Uint8* mixed, size_t bytes, unsigned alpha) {
    size_t i = 0;
#ifdef __SSE2__
    // Sixteen at a time, each in 16 bits, which also hold their sum: a compiler left to itself takes 32.
    const __m128i withWeight = _mm_set1_epi16(static_cast<short>(alpha)),
                  withoutWeight = _mm_set1_epi16(static_cast<short>(255 - alpha)), half = _mm_set1_epi16(128),
                  zero = _mm_setzero_si128();
    const auto mixed16 = [&](__m128i lower, __m128i upper) {
        const __m128i sum = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(lower, withoutWeight), _mm_mullo_epi16(upper, withWeight)), half);
        return _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
    };
    for (; i + 16 <= bytes; i += 16) {
        const __m128i lower = _mm_loadu_si128(reinterpret_cast<const __m128i*>(without + i)),
                      upper = _mm_loadu_si128(reinterpret_cast<const __m128i*>(with + i));
        const __m128i low = mixed16(_mm_unpacklo_epi8(lower, zero), _mm_unpacklo_epi8(upper, zero)),
                      high = mixed16(_mm_unpackhi_epi8(lower, zero), _mm_unpackhi_epi8(upper, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < bytes; ++i) {
        const unsigned sum = without[i] * (255 - alpha) + with[i] * alpha + 128;
        mixed[i] = static_cast<Uint8>((sum + (sum >> 8)) >> 8);
    }
}

}  // namespace

FramePicture::FramePicture(SDL_Renderer& renderer) : renderer(&renderer), windowKeepsPicture(KeepsPicture(renderer)) {}

void FramePicture::Paint(const Batches& frame, Color shownBackground, glm::ivec2 targetPixels, int textureGeneration) {
    const SDL_Color clear = ToBytes(shownBackground);
    const bool isAnew = !windowKeepsPicture || !isShown || target != targetPixels || !(background == clear) ||
                        generation != textureGeneration;
    isShown = windowKeepsPicture;
    if (target != targetPixels) shown.reset();
    target = targetPixels;
    background = clear;
    if (generation != textureGeneration) names.clear();
    generation = textureGeneration;
    cells = (target + kCellSide - 1) / kCellSide;
    Fingerprint(frame);
    if (isAnew) Drop(outer), Drop(inner);

    Shown from = isAnew ? Shown() : ChooseCells(frame);
    if (isAnew || std::ranges::count(from.direct, true) > kMostChangedShare * static_cast<float>(from.direct.size())) {
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer);
        frame.Draw(*renderer);
    } else {
        std::vector<std::pair<Fade*, SDL_Rect>> mixed;
        for (auto [fade, cellsOf] : {std::pair(&outer, &from.outer), std::pair(&inner, &from.inner)}) {
            if (!*fade) continue;
            ForRectangles(std::move(*cellsOf), [&](glm::ivec2 low, glm::ivec2 high) {
                mixed.emplace_back(&**fade, SDL_Rect{low.x, low.y, high.x - low.x, high.y - low.y});
            });
        }
        if (!mixed.empty()) ShowMixed(mixed);
        ForRectangles(std::move(from.direct), [&](glm::ivec2 low, glm::ivec2 high) { PaintArea(frame, low, high); });
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    painted.swap(triangles);
}

FramePicture::Shown FramePicture::ChooseCells(const Batches& frame) {
    const std::vector<size_t> matchOf = Matches();
    // Those that fade on, the outer first.
    std::vector<Run> fading;
    // One whose pictures no longer hold for most of its cells, such as after the frame was painted whole, is taken
    // anew: painting them as they are would cost more.
    const auto isStale = [](const Fade& fade) {
        return 2 * std::ranges::count(fade.stale, true) > std::ssize(fade.stale);
    };
    if (outer && inner && (outer->Own().alpha == SDL_ALPHA_OPAQUE || outer->Own().alpha == 0)) {
        // Once the outer has come to opaque, the inner's pictures with it opaque are those of the inner alone; once it
        // is clear or gone, those without it.
        const size_t with = outer->Own().alpha == 0 ? 0 : 1;
        inner->runs.erase(inner->runs.begin());
        Keep(std::move(inner->pictures[1 - with])), Keep(std::move(inner->pictures[3 - with]));
        inner->pictures = {std::move(inner->pictures[with]), std::move(inner->pictures[with + 2])};
        Drop(outer);
        outer = std::move(inner);
        inner.reset();
    }
    // One that has come to rest, and has been painted as it is, is a fade no more; the outer only once the inner is
    // gone, since the inner is mixed at its alpha.
    const auto rests = [](const std::optional<Fade>& fade) { return fade && fade->stillFrames >= kFramesToRest; };
    if (rests(inner)) Drop(inner);
    if (!inner && rests(outer)) Drop(outer);
    if (outer && !isStale(*outer)) {
        if (const std::optional<Run> run = Followed(matchOf, outer->Own())) fading.push_back(*run);
    }
    if (inner && !fading.empty() && !isStale(*inner)) {
        if (const std::optional<Run> run = Followed(matchOf, inner->Own())) fading.push_back(*run);
    }
    // One larger than the inner takes its place, rather than being painted as it is while it fades: the next
    // landscape while a glow and a button fade over the last, or a glow that begins while the landscape fades over a
    // button that has come to rest.
    std::optional<Run> found = Largest(matchOf, fading);
    if (fading.size() == 2) {
        if (found && found->Cells() > fading[1].Cells()) {
            fading.pop_back();
        } else {
            found.reset();
        }
    }
    if (fading.empty()) Drop(outer);
    if (fading.size() < 2) Drop(inner);
    bool isOuterNew = false, isInnerNew = false;
    if (found && found->Cells() >= kLeastFadingCells) {
        // The larger is the outer.
        isInnerNew = !fading.empty();
        isOuterNew = fading.empty() || found->Cells() > fading[0].Cells();
        fading.insert(isOuterNew ? fading.begin() : fading.end(), *found);
        // A new outer and a new inner would take their pictures in one long frame, as when a landscape begins to fade
        // while a glow fades over it. The smaller is painted as it is in this one, and taken up as the inner in the
        // next.
        if (isOuterNew && isInnerNew) fading.pop_back(), isInnerNew = false;
    }
    Shown from{.direct = ChangedCells(matchOf, fading)};
    // Where the outer's pictures no longer hold, as they show the others as they were.
    const auto withOthersFadingOn = [&](std::vector<bool> cells) {
        for (const Run& run : std::span(fading).subspan(1)) {
            if (run.alpha == run.alphaBefore) continue;
            for (size_t i = run.first; i < run.first + run.count; ++i)
                Mark(cells, (run.isGone ? painted : triangles)[i]);
        }
        return cells;
    };
    // The window shows the last frame, but where anything else changed or fades on.
    std::optional<Fade> earlier;
    if (isOuterNew) {
        std::vector<bool> unknown = withOthersFadingOn(from.direct);
        earlier = std::exchange(outer, std::nullopt);
        outer = Capture(frame, {fading[0]}, unknown);
    }
    if (isInnerNew) {
        Drop(inner);
        inner = Capture(frame, fading, from.direct, HeldOver(earlier, fading));
    }
    Drop(earlier);
    if ((isOuterNew && !outer) || (isInnerNew && !inner)) {
        Drop(outer), Drop(inner);
        from.direct = ChangedCells(matchOf, {});
        return from;
    }
    const std::vector<bool> changed = from.direct;
    from.outer.assign(changed.size(), false);
    from.inner.assign(changed.size(), false);
    if (inner) Choose(*inner, fading, isInnerNew, changed, from.direct, from.inner, nullptr);
    if (outer) {
        const Fade* within = inner ? &*inner : nullptr;
        Choose(*outer, std::span(fading).first(1), isOuterNew, withOthersFadingOn(changed), from.direct, from.outer,
               within);
    }
    return from;
}

void FramePicture::Choose(Fade& fade, std::span<const Run> fading, bool isCaptured, const std::vector<bool>& changed,
                          std::vector<bool>& direct, std::vector<bool>& mixed, const Fade* within) const {
    bool isRefaded = isCaptured;
    for (size_t i = 0; i < fading.size(); ++i) {
        isRefaded = isRefaded || fading[i].alpha != fade.runs[i].alpha;
        fade.runs[i] = fading[i];
    }
    // What comes to rest between clear and opaque is painted as it is once: its mix is only as near as a level or two.
    fade.stillFrames = isRefaded ? 0 : fade.stillFrames + 1;
    const bool comesToRest = fade.stillFrames == kFramesToRest;
    const Run& own = fade.Own();
    const auto isWithin = [&](glm::ivec2 cell) {
        return within && glm::all(glm::greaterThanEqual(cell, within->Own().low)) &&
               glm::all(glm::lessThan(cell, within->Own().high));
    };
    for (int y = own.low.y; y < own.high.y; ++y) {
        for (int x = own.low.x; x < own.high.x; ++x) {
            const auto at = static_cast<size_t>(y * cells.x + x);
            const size_t cell = fade.CellOf({x, y});
            if (isCaptured) {
                // The pictures are of this frame, so they also hold what changed around the runs, but where one was
                // taken from the window.
                if (isWithin({x, y})) continue;
                direct[at] = fade.stale[cell];
                mixed[at] = !fade.stale[cell] && (changed[at] || !fade.same[cell]);
                continue;
            }
            if (changed[at]) fade.stale[cell] = true;
            if (isWithin({x, y})) continue;
            if (!isRefaded) {
                if (comesToRest && !fade.same[cell]) direct[at] = true;
            } else if (fade.stale[cell]) {
                direct[at] = true;
            } else if (!fade.same[cell]) {
                mixed[at] = true;
            }
        }
    }
}

void FramePicture::Follow(std::span<SDL_Texture* const> freed, std::span<const Atlas::Move> moves) {
    for (SDL_Texture* texture : freed) names.erase(texture);
    for (const Atlas::Move& move : moves) {
        const auto old = names.find(move.from);
        if (old == names.end()) continue;
        names[move.to] = old->second;
        // Another texture may come at its address.
        names.erase(old);
    }
}

std::uint64_t FramePicture::NameOf(SDL_Texture* texture) {
    if (!texture) return 0;
    return names.try_emplace(texture, ++nextName).first->second;
}

void FramePicture::Fingerprint(const Batches& frame) {
    triangles.clear();
    for (size_t b = 0; b < frame.batches.size(); ++b) {
        SDL_Texture* texture = frame.batches[b].texture;
        glm::ivec2 side(0);
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &side.x, &side.y);
        const std::uint64_t name = NameOf(texture);
        const size_t base = frame.batches[b].firstVertex;
        for (size_t i = frame.batches[b].firstIndex; i + 2 < frame.IndexEnd(b); i += 3) {
            std::uint64_t shape = Mixed(kFirstMix, name), look = shape;
            Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            std::array<Vec2, 3> corners;
            int alpha = frame.vertices[base + frame.indices[i]].color.a;
            for (size_t corner = i; corner < i + 3; ++corner) {
                const SDL_Vertex& vertex = frame.vertices[base + frame.indices[corner]];
                corners[corner - i] = PositionOf(vertex);
                low = glm::min(low, PositionOf(vertex));
                high = glm::max(high, PositionOf(vertex));
                shape = MixedFloat(MixedFloat(shape, vertex.position.x), vertex.position.y);
                SDL_Color opaque = vertex.color;
                opaque.a = SDL_ALPHA_OPAQUE;
                shape = Mixed(shape, std::bit_cast<std::uint32_t>(opaque));
                shape = MixedTexel(MixedTexel(shape, vertex.tex_coord.x, side.x), vertex.tex_coord.y, side.y);
                look = MixedTexel(
                    MixedTexel(Mixed(look, std::bit_cast<std::uint32_t>(opaque)), vertex.tex_coord.x, side.x),
                    vertex.tex_coord.y, side.y);
                if (vertex.color.a != alpha) alpha = -1;
            }
            const bool isOpaque = frame.batches[b].isOpaque && alpha == SDL_ALPHA_OPAQUE;
            std::uint64_t fingerprint = shape;
            for (size_t corner = i; corner < i + 3; ++corner) {
                fingerprint = Mixed(fingerprint, frame.vertices[base + frame.indices[corner]].color.a);
            }
            triangles.push_back({fingerprint, shape, look, alpha, isOpaque, glm::ivec2(glm::floor(low)) - 1,
                                 glm::ivec2(glm::ceil(high)) + 1, corners});
        }
    }
}

std::vector<size_t> FramePicture::Matches() const {
    std::vector<size_t> matchOf(painted.size(), kNone);
    // Those that both frames have, in the same order, are matched; the rest are gone or new.
    size_t before = 0, now = 0;
    const auto findAhead = [](const std::vector<Triangle>& in, size_t from, std::uint64_t shape) {
        const size_t end = std::min(in.size(), from + 1 + kLookAhead);
        for (size_t i = from + 1; i < end; ++i) {
            if (in[i].shape == shape) return i;
        }
        return in.size();
    };
    while (before < painted.size() && now < triangles.size()) {
        if (painted[before].shape == triangles[now].shape) {
            matchOf[before++] = now++;
            continue;
        }
        const size_t inPainted = findAhead(painted, before, triangles[now].shape);
        const size_t inNew = findAhead(triangles, now, painted[before].shape);
        if (inPainted < painted.size() && (inNew == triangles.size() || inPainted - before <= inNew - now)) {
            before = inPainted;
        } else if (inNew < triangles.size()) {
            now = inNew;
        } else {
            ++before, ++now;
        }
    }
    return matchOf;
}

std::optional<FramePicture::Run> FramePicture::Followed(const std::vector<size_t>& matchOf, const Run& last) const {
    if (last.isGone || last.first + last.count > painted.size()) return std::nullopt;
    // A picture that fades out and then goes is shown from its pictures as it goes, as one that fades to clear.
    const auto isGone = [&](size_t i) { return matchOf[last.first + i] == kNone; };
    if (last.count > 0 && std::ranges::all_of(std::views::iota(size_t{0}, last.count), isGone)) {
        Run run = last;
        run.alpha = 0;
        run.alphaBefore = last.alpha;
        run.isGone = true;
        return run;
    }
    Run run = last;
    run.alphaBefore = last.alpha;
    run.first = matchOf[last.first];
    if (run.first == kNone || run.first + run.count > triangles.size()) return std::nullopt;
    run.alpha = triangles[run.first].alpha;
    // Its last step, to opaque or clear, is shown from its pictures too.
    const bool hasArrived = run.alpha == SDL_ALPHA_OPAQUE || run.alpha == 0;
    if (run.alpha < 0 || run.alpha > SDL_ALPHA_OPAQUE || (hasArrived && last.alpha == run.alpha)) return std::nullopt;
    for (size_t i = 0; i < run.count; ++i) {
        if (matchOf[last.first + i] != run.first + i || triangles[run.first + i].alpha != run.alpha) {
            return std::nullopt;
        }
    }
    return run;
}

std::optional<FramePicture::Run> FramePicture::Largest(const std::vector<size_t>& matchOf,
                                                       std::span<const Run> besides) const {
    std::optional<Run> largest;
    Run run;
    size_t lastBefore = kNone;
    const auto close = [&] {
        if (run.count > 0 && (!largest || run.Cells() > largest->Cells())) largest = run;
        run = {};
    };
    for (size_t before = 0; before < painted.size(); ++before) {
        const size_t now = matchOf[before];
        if (now == kNone) {
            close();
            continue;
        }
        const Triangle &was = painted[before], &is = triangles[now];
        const bool isBesides = std::ranges::any_of(besides, [&](const Run& other) { return other.Has(now); });
        if (isBesides || was.alpha < 0 || is.alpha <= 0 || is.alpha >= SDL_ALPHA_OPAQUE || was.alpha == is.alpha) {
            close();
            continue;
        }
        const auto [from, to] = CellsOf(is);
        if (run.count == 0 || now != run.first + run.count || before != lastBefore + 1 || is.alpha != run.alpha ||
            was.alpha != run.alphaBefore) {
            close();
            run = {.first = now, .alpha = is.alpha, .alphaBefore = was.alpha, .low = from, .high = to};
        }
        ++run.count;
        run.low = glm::min(run.low, from);
        run.high = glm::max(run.high, to);
        lastBefore = before;
    }
    close();
    // Those that are new and faint, such as a picture that begins to fade in, as if their alpha had been 0; but not
    // one that only moved, which is painted as it is.
    std::vector<bool> matched(triangles.size());
    std::unordered_set<std::uint64_t> gone;
    for (size_t before = 0; before < painted.size(); ++before) {
        if (matchOf[before] != kNone) matched[matchOf[before]] = true;
        if (matchOf[before] == kNone) gone.insert(painted[before].look);
    }
    for (size_t now = 0; now < triangles.size(); ++now) {
        const Triangle& is = triangles[now];
        const bool isBesides = std::ranges::any_of(besides, [&](const Run& other) { return other.Has(now); });
        if (matched[now] || isBesides || is.alpha <= 0 || is.alpha > kMostAppearingAlpha || gone.contains(is.look)) {
            close();
            continue;
        }
        const auto [from, to] = CellsOf(is);
        if (run.count == 0 || now != run.first + run.count || is.alpha != run.alpha) {
            close();
            run = {.first = now, .alpha = is.alpha, .alphaBefore = 0, .low = from, .high = to};
        }
        ++run.count;
        run.low = glm::min(run.low, from);
        run.high = glm::max(run.high, to);
    }
    close();
    return largest;
}

void FramePicture::Mark(std::vector<bool>& marked, const Triangle& triangle) const {
    if (!Overlaps(triangle.low, triangle.high, glm::ivec2(0), target)) return;
    const glm::ivec2 from = glm::clamp(triangle.low / kCellSide, glm::ivec2(0), cells - 1),
                     to = glm::clamp(triangle.high / kCellSide, glm::ivec2(0), cells - 1);
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const Vec2 low = glm::ivec2(x, y) * kCellSide - 1, high = glm::ivec2(x + 1, y + 1) * kCellSide + 1;
            if (Touches(triangle.corners, low, high)) marked[static_cast<size_t>(y * cells.x + x)] = true;
        }
    }
}

size_t FramePicture::HiddenBefore(const std::vector<size_t>& matchOf) const {
    // The last picture over the whole target that is opaque and was there before.
    const auto covers = [&](const Triangle& one, const Triangle& other) {
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        float area = 0;
        for (const Triangle* triangle : {&one, &other}) {
            const std::array<Vec2, 3>& corners = triangle->corners;
            for (const Vec2 corner : corners) low = glm::min(low, corner), high = glm::max(high, corner);
            area += std::abs(glm::determinant(glm::mat2(corners[1] - corners[0], corners[2] - corners[0]))) / 2;
        }
        const Vec2 size = high - low;
        return one.isOpaque && other.isOpaque && glm::all(glm::lessThanEqual(low, Vec2(0))) &&
               glm::all(glm::greaterThanEqual(high, Vec2(target))) &&
               std::abs(area - size.x * size.y) <= 1 + 1e-5f * size.x * size.y;
    };
    size_t hidden = 0;
    std::vector<size_t> beforeOf(triangles.size(), kNone);
    for (size_t before = 0; before < painted.size(); ++before) {
        if (matchOf[before] != kNone) beforeOf[matchOf[before]] = before;
    }
    for (size_t now = 0; now + 1 < triangles.size(); ++now) {
        if (beforeOf[now] != kNone && covers(triangles[now], triangles[now + 1])) hidden = beforeOf[now];
    }
    return hidden;
}

std::vector<bool> FramePicture::ChangedCells(const std::vector<size_t>& matchOf, std::span<const Run> fading) const {
    std::vector<bool> changed(static_cast<size_t>(cells.x * cells.y)), matched(triangles.size());
    // What is gone from under an opaque picture over all showed nowhere.
    const size_t hidden = HiddenBefore(matchOf);
    // Nor does a clear one, which is blended.
    const auto shows = [](const Triangle& triangle) { return triangle.alpha != 0; };
    for (size_t before = 0; before < painted.size(); ++before) {
        const size_t now = matchOf[before];
        if (now == kNone) {
            const bool vanishes = std::ranges::any_of(fading, [&](const Run& run) { return run.Had(before); });
            if (before >= hidden && shows(painted[before]) && !vanishes) Mark(changed, painted[before]);
            continue;
        }
        matched[now] = true;
        const Triangle &was = painted[before], &is = triangles[now];
        const bool fades = std::ranges::any_of(fading, [&](const Run& run) { return run.Has(now); });
        if (was.fingerprint != is.fingerprint && !fades && (shows(was) || shows(is))) Mark(changed, is);
    }
    for (size_t now = 0; now < triangles.size(); ++now) {
        const bool fades = std::ranges::any_of(fading, [&](const Run& run) { return run.Has(now); });
        if (!matched[now] && !fades && shows(triangles[now])) Mark(changed, triangles[now]);
    }
    return changed;
}

FramePicture::Fade* FramePicture::HeldOver(std::optional<Fade>& earlier, std::span<const Run> fading) {
    if (!earlier || earlier->runs.size() != 1 || fading.size() != 2) return nullptr;
    const Run &larger = fading[0], &own = fading[1], &was = earlier->Own();
    const bool wasKnown = larger.alphaBefore == 0 || larger.alphaBefore == SDL_ALPHA_OPAQUE;
    return wasKnown && was.low == own.low && was.high == own.high ? &*earlier : nullptr;
}

std::optional<FramePicture::Fade> FramePicture::Capture(const Batches& frame, std::vector<Run> runs,
                                                        const std::vector<bool>& unknown, Fade* earlier) {
    if (!shown) shown = WindowCopy::Make(*renderer, target);
    if (!shown) return std::nullopt;
    Fade made{.runs = std::move(runs)};
    const Run& own = made.Own();
    const glm::ivec2 low = PixelOf(own.low), high = PixelOf(own.high), size = high - low;
    const SDL_Rect area{low.x, low.y, size.x, size.y};
    const int pitch = size.x * kPixelBytes;
    made.pictures.resize(size_t{1} << made.runs.size());
    // What the window shows is one of them, the first if the run was not there, and reading it costs far less than
    // painting it; unless most of it is unknown, when the fade would soon be taken anew.
    int unknownCells = 0;
    for (int y = own.low.y; y < own.high.y && !unknown.empty(); ++y) {
        for (int x = own.low.x; x < own.high.x; ++x) unknownCells += unknown[static_cast<size_t>(y * cells.x + x)];
    }
    const bool fromWindow = !unknown.empty() && made.runs.size() == 1 && 2 * unknownCells <= own.Cells() &&
                            (own.alphaBefore == 0 || own.alphaBefore == SDL_ALPHA_OPAQUE);
    const size_t shownPicture = fromWindow && own.alphaBefore == SDL_ALPHA_OPAQUE ? 1 : 0;
    const auto read = [&](size_t picture) {
        made.pictures[picture] = Reused(static_cast<size_t>(pitch * size.y));
        return shown->Read(area, made.pictures[picture].data(), pitch);
    };
    if (fromWindow && !read(shownPicture)) return std::nullopt;
    // The earlier fade's pictures are those with the larger run as it was before, but where they are stale or
    // something changed in this frame.
    std::vector<bool> isTaken(made.pictures.size());
    if (earlier) {
        std::vector<bool> again = unknown;
        for (int y = own.low.y; y < own.high.y; ++y) {
            for (int x = own.low.x; x < own.high.x; ++x) {
                if (earlier->stale[earlier->CellOf({x, y})]) again[static_cast<size_t>(y * cells.x + x)] = true;
            }
        }
        const size_t larger = made.runs[0].alphaBefore == SDL_ALPHA_OPAQUE ? 1 : 0;
        for (size_t i = 0; i < earlier->pictures.size(); ++i) {
            const size_t picture = larger + 2 * i;
            made.pictures[picture] = std::move(earlier->pictures[i]);
            isTaken[picture] = true;
            bool isRead = true;
            ForRectangles(again, [&](glm::ivec2 from, glm::ivec2 to) {
                const glm::ivec2 partLow = glm::max(from, low), partHigh = glm::min(to, high);
                if (!isRead || glm::any(glm::greaterThanEqual(partLow, partHigh))) return;
                PaintArea(frame, partLow, partHigh, AlphasOf(made.runs, picture));
                const glm::ivec2 offset = partLow - low, partSize = partHigh - partLow;
                isRead = shown->Read(
                    {partLow.x, partLow.y, partSize.x, partSize.y},
                    &made.pictures[picture][static_cast<size_t>(offset.y * pitch + offset.x * kPixelBytes)], pitch);
            });
            if (!isRead) {
                SDL_RenderSetClipRect(renderer, nullptr);
                return std::nullopt;
            }
        }
    }
    // Onto the window itself, where what is painted is the same as in a frame painted whole.
    for (size_t picture = 0; picture < made.pictures.size(); ++picture) {
        if ((fromWindow && picture == shownPicture) || isTaken[picture]) continue;
        PaintArea(frame, low, high, AlphasOf(made.runs, picture));
        if (!read(picture)) {
            SDL_RenderSetClipRect(renderer, nullptr);
            return std::nullopt;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    made.mixed = Reused(made.pictures[0].size());
    made.stale.assign(static_cast<size_t>(own.Cells()), false);
    made.same.assign(made.stale.size(), true);
    if (fromWindow) {
        for (int y = own.low.y; y < own.high.y; ++y) {
            for (int x = own.low.x; x < own.high.x; ++x) {
                if (unknown[static_cast<size_t>(y * cells.x + x)]) made.stale[made.CellOf({x, y})] = true;
            }
        }
    }
    for (std::vector<Uint8>& picture : made.pictures) {
        // The window's alpha tells nothing. A pixel at a time, which the compiler does many at once.
        constexpr auto kAlpha = std::bit_cast<std::uint32_t>(std::array<Uint8, kPixelBytes>{0, 0, 0, SDL_ALPHA_OPAQUE});
        for (size_t at = 0; at < picture.size(); at += kPixelBytes) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, &picture[at], kPixelBytes);
            pixel |= kAlpha;
            std::memcpy(&picture[at], &pixel, kPixelBytes);
        }
    }
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; x += kCellSide) {
            const size_t cell = made.CellOf(own.low + glm::ivec2(x, y) / kCellSide);
            if (!made.same[cell]) continue;
            const auto at = static_cast<size_t>((y * size.x + x) * kPixelBytes);
            const auto bytes = static_cast<size_t>(std::min(kCellSide, size.x - x) * kPixelBytes);
            const auto differs = [&](const std::vector<Uint8>& picture) {
                return std::memcmp(&made.pictures[0][at], &picture[at], bytes) != 0;
            };
            if (std::ranges::any_of(made.pictures, differs)) made.same[cell] = false;
        }
    }
    return made;
}

std::vector<std::pair<FramePicture::Run, Uint8>> FramePicture::AlphasOf(std::span<const Run> runs, size_t picture) {
    std::vector<std::pair<Run, Uint8>> alphas;
    for (size_t i = 0; i < runs.size(); ++i)
        alphas.emplace_back(runs[i], (picture >> i & 1) != 0 ? SDL_ALPHA_OPAQUE : 0);
    return alphas;
}

void FramePicture::Drop(std::optional<Fade>& fade) {
    if (!fade) return;
    for (std::vector<Uint8>& picture : fade->pictures) Keep(std::move(picture));
    Keep(std::move(fade->mixed));
    fade.reset();
}

void FramePicture::Keep(std::vector<Uint8> bytes) {
    if (bytes.capacity() == 0) return;
    spare.push_back(std::move(bytes));
    if (spare.size() <= kMostSpare) return;
    spare.erase(std::ranges::min_element(spare, {}, &std::vector<Uint8>::capacity));
}

std::vector<Uint8> FramePicture::Reused(size_t bytes) {
    // The smallest that is large enough, but not one that a fade over the whole target would want for a small one.
    const auto fits = [&](const std::vector<Uint8>& kept) {
        return kept.capacity() >= bytes && kept.capacity() <= 2 * bytes;
    };
    const auto best =
        std::ranges::min_element(spare, [&](const std::vector<Uint8>& one, const std::vector<Uint8>& other) {
            return fits(one) && (!fits(other) || one.capacity() < other.capacity());
        });
    std::vector<Uint8> taken;
    if (best != spare.end() && fits(*best)) taken = std::move(*best), spare.erase(best);
    // What was there is painted over; only the bytes added are filled.
    taken.resize(bytes);
    return taken;
}

void FramePicture::ShowMixed(const std::vector<std::pair<Fade*, SDL_Rect>>& rectangles) {
    std::vector<Uint8> lower, upper;
    std::vector<SDL_Rect> copied;
    for (const auto& [fade, rect] : rectangles) {
        const Run& own = fade->Own();
        const glm::ivec2 areaLow = PixelOf(own.low);
        const int width = PixelOf(own.high).x - areaLow.x;
        const auto at = [&](int y) {
            return static_cast<size_t>(((y - areaLow.y) * width + rect.x - areaLow.x) * kPixelBytes);
        };
        const auto bytes = static_cast<size_t>(rect.w * kPixelBytes);
        const auto alpha = [&](size_t run) { return static_cast<unsigned>(fade->runs[run].alpha); };
        const auto& pictures = fade->pictures;
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            Uint8* mixed = &fade->mixed[at(y)];
            if (pictures.size() == 2) {
                Mix(&pictures[0][at(y)], &pictures[1][at(y)], mixed, bytes, alpha(0));
                continue;
            }
            // The inner run first, with the outer left out and opaque, and then the outer.
            lower.resize(bytes), upper.resize(bytes);
            Mix(&pictures[0][at(y)], &pictures[2][at(y)], lower.data(), bytes, alpha(1));
            Mix(&pictures[1][at(y)], &pictures[3][at(y)], upper.data(), bytes, alpha(1));
            Mix(lower.data(), upper.data(), mixed, bytes, alpha(0));
        }
        shown->Update(rect, &fade->mixed[at(rect.y)], width * kPixelBytes);
        copied.push_back(rect);
    }
    // Each rectangle whole: where the pictures are alike, their mix is what the window shows already, and a copy of
    // whole rows costs less than looking for the pixels that differ.
    shown->Show(copied);
}

void FramePicture::PaintArea(const Batches& frame, glm::ivec2 low, glm::ivec2 high,
                             std::span<const std::pair<Run, Uint8>> runs) const {
    const SDL_Rect area{low.x, low.y, high.x - low.x, high.y - low.y};
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    std::vector<SDL_Vertex> corners;
    size_t next = 0;
    for (size_t b = 0; b < frame.batches.size(); ++b) {
        const size_t base = frame.batches[b].firstVertex;
        for (size_t i = frame.batches[b].firstIndex; i + 2 < frame.IndexEnd(b); i += 3) {
            const size_t index = next++;
            if (!Overlaps(triangles[index].low, triangles[index].high, low, high)) continue;
            const auto in = std::ranges::find_if(runs, [&](const auto& run) { return run.first.Has(index); });
            if (in != runs.end() && in->second == 0) continue;
            for (size_t corner = i; corner < i + 3; ++corner) {
                corners.push_back(frame.vertices[base + frame.indices[corner]]);
                if (in != runs.end()) corners.back().color.a = in->second;
            }
        }
        if (corners.empty()) continue;
        frame.batches[b].SetBlending();
        SDL_RenderGeometry(renderer, frame.batches[b].texture, corners.data(), static_cast<int>(corners.size()),
                           nullptr, 0);
        corners.clear();
    }
}

void FramePicture::ForRectangles(std::vector<bool> marked,
                                 const std::function<void(glm::ivec2, glm::ivec2)>& paint) const {
    Cells(target, kCellSide).ForRectangles(std::move(marked), paint);
}

}  // namespace engine
