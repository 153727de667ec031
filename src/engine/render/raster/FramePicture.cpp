#include "engine/render/raster/FramePicture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string_view>

#include <SDL_opengl.h>

#include "engine/render/raster/Atlas.h"

namespace engine {
namespace {

/// So far ahead a triangle is looked for in the other frame, before it is taken for one that is gone.
constexpr size_t kLookAhead = 48;
/// Beyond this share of the cells, the frame is painted whole.
constexpr float kMostChangedShare = 0.6f;
/// A run that fades over fewer cells is painted as it is: its two pictures would cost more than they save.
constexpr int kLeastFadingCells = 16;
constexpr int kPixelBytes = 4;
constexpr size_t kNone = std::numeric_limits<size_t>::max();

std::uint64_t MixedFloat(std::uint64_t mix, float value) {
    return Mixed(mix, std::bit_cast<std::uint32_t>(value));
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
    for (size_t i = 0; i < bytes; ++i) {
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
    target = targetPixels;
    background = clear;
    generation = textureGeneration;
    cells = (target + kCellSide - 1) / kCellSide;
    Fingerprint(frame);
    if (isAnew) fade.reset();

    // The cells painted as they are, and those shown mixed from the pictures of a fade.
    std::vector<bool> direct, mixed;
    if (!isAnew) ChooseCells(frame, direct, mixed);
    if (isAnew || std::ranges::count(direct, true) > kMostChangedShare * static_cast<float>(direct.size())) {
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer);
        frame.Draw(*renderer);
    } else {
        if (fade) {
            std::vector<SDL_Rect> rectangles;
            ForRectangles(std::move(mixed), [&](glm::ivec2 low, glm::ivec2 high) {
                rectangles.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
            });
            ShowMixed(rectangles);
        }
        ForRectangles(std::move(direct), [&](glm::ivec2 low, glm::ivec2 high) { PaintArea(frame, low, high); });
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    painted.swap(triangles);
}

void FramePicture::ChooseCells(const Batches& frame, std::vector<bool>& direct, std::vector<bool>& mixed) {
    const std::vector<size_t> matchOf = Matches();
    std::optional<Run> fading = fade ? Followed(matchOf) : std::nullopt;
    if (!fading) fade.reset();
    const std::optional<Run> larger = Largest(matchOf, fading);
    if (larger && larger->Cells() >= std::max(kLeastFadingCells, fading ? fading->Cells() + 1 : 0)) {
        fading = larger;
        fade.reset();
    }
    direct = ChangedCells(matchOf, fading);
    const bool isCaptured = fading && !fade && Capture(frame, *fading);
    if (fading && !fade) direct = ChangedCells(matchOf, std::nullopt);
    if (fade) {
        mixed.assign(direct.size(), false);
        const bool refaded = isCaptured || fading->alpha != fade->run.alpha;
        fade->run = *fading;
        const int width = fading->high.x - fading->low.x;
        for (int y = fading->low.y; y < fading->high.y; ++y) {
            for (int x = fading->low.x; x < fading->high.x; ++x) {
                const auto at = static_cast<size_t>(y * cells.x + x);
                const auto own = static_cast<size_t>((y - fading->low.y) * width + x - fading->low.x);
                if (isCaptured) {
                    // Both pictures are of this frame, so they also hold what changed around the run.
                    mixed[at] = direct[at] || !fade->same[own];
                    direct[at] = false;
                    continue;
                }
                if (direct[at]) fade->stale[own] = true;
                if (!refaded) continue;
                if (fade->stale[own]) {
                    direct[at] = true;
                } else if (!fade->same[own]) {
                    mixed[at] = true;
                }
            }
        }
    }
}

void FramePicture::Fingerprint(const Batches& frame) {
    triangles.clear();
    for (size_t b = 0; b < frame.batches.size(); ++b) {
        SDL_Texture* texture = frame.batches[b].texture;
        const size_t base = frame.batches[b].firstVertex;
        for (size_t i = frame.batches[b].firstIndex; i + 2 < frame.IndexEnd(b); i += 3) {
            std::uint64_t shape = Mixed(kFirstMix, reinterpret_cast<std::uintptr_t>(texture));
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
                shape = MixedFloat(MixedFloat(shape, vertex.tex_coord.x), vertex.tex_coord.y);
                if (vertex.color.a != alpha) alpha = -1;
            }
            std::uint64_t fingerprint = shape;
            for (size_t corner = i; corner < i + 3; ++corner) {
                fingerprint = Mixed(fingerprint, frame.vertices[base + frame.indices[corner]].color.a);
            }
            triangles.push_back(
                {fingerprint, shape, alpha, glm::ivec2(glm::floor(low)) - 1, glm::ivec2(glm::ceil(high)) + 1, corners});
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

std::optional<FramePicture::Run> FramePicture::Followed(const std::vector<size_t>& matchOf) const {
    const Run& last = fade->run;
    if (last.first + last.count > painted.size()) return std::nullopt;
    Run run = last;
    run.first = matchOf[last.first];
    if (run.first == kNone || run.first + run.count > triangles.size()) return std::nullopt;
    run.alpha = triangles[run.first].alpha;
    if (run.alpha <= 0 || run.alpha >= SDL_ALPHA_OPAQUE) return std::nullopt;
    for (size_t i = 0; i < run.count; ++i) {
        if (matchOf[last.first + i] != run.first + i || triangles[run.first + i].alpha != run.alpha) {
            return std::nullopt;
        }
    }
    return run;
}

std::optional<FramePicture::Run> FramePicture::Largest(const std::vector<size_t>& matchOf,
                                                       const std::optional<Run>& besides) const {
    std::optional<Run> largest;
    Run run;
    size_t lastBefore = kNone;
    int alphaBefore = 0;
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
        const bool isBesides = besides && now >= besides->first && now < besides->first + besides->count;
        if (isBesides || was.alpha < 0 || is.alpha <= 0 || is.alpha >= SDL_ALPHA_OPAQUE || was.alpha == is.alpha) {
            close();
            continue;
        }
        const glm::ivec2 from = glm::clamp(is.low / kCellSide, glm::ivec2(0), cells - 1),
                         to = glm::clamp(is.high / kCellSide, glm::ivec2(0), cells - 1) + 1;
        if (run.count == 0 || now != run.first + run.count || before != lastBefore + 1 || is.alpha != run.alpha ||
            was.alpha != alphaBefore) {
            close();
            run = {.first = now, .alpha = is.alpha, .low = from, .high = to};
            alphaBefore = was.alpha;
        }
        ++run.count;
        run.low = glm::min(run.low, from);
        run.high = glm::max(run.high, to);
        lastBefore = before;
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

std::vector<bool> FramePicture::ChangedCells(const std::vector<size_t>& matchOf,
                                             const std::optional<Run>& fading) const {
    std::vector<bool> changed(static_cast<size_t>(cells.x * cells.y)), matched(triangles.size());
    for (size_t before = 0; before < painted.size(); ++before) {
        const size_t now = matchOf[before];
        if (now == kNone) {
            Mark(changed, painted[before]);
            continue;
        }
        matched[now] = true;
        const bool fades = fading && now >= fading->first && now < fading->first + fading->count;
        if (painted[before].fingerprint != triangles[now].fingerprint && !fades) Mark(changed, triangles[now]);
    }
    for (size_t now = 0; now < triangles.size(); ++now) {
        if (!matched[now]) Mark(changed, triangles[now]);
    }
    return changed;
}

bool FramePicture::Capture(const Batches& frame, const Run& run) {
    fade = Fade{};
    Fade& made = *fade;
    made.run = run;
    const glm::ivec2 low = PixelOf(run.low), high = PixelOf(run.high), size = high - low;
    made.texture = CreateTexture(*renderer, target.x, target.y, SDL_TEXTUREACCESS_TARGET);
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeNearest);
    const SDL_Rect area{low.x, low.y, size.x, size.y};
    const int pitch = size.x * kPixelBytes;
    bool isRead = SDL_SetRenderTarget(renderer, made.texture.get()) == 0;
    for (auto [pixels, alpha] : {std::pair(&made.without, Uint8(0)), std::pair(&made.with, Uint8(SDL_ALPHA_OPAQUE))}) {
        pixels->resize(static_cast<size_t>(pitch * size.y));
        if (!isRead) break;
        PaintArea(frame, low, high, &run, alpha);
        isRead = SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, pixels->data(), pitch) == 0;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    if (!isRead) {
        fade.reset();
        return false;
    }
    made.mixed.resize(made.with.size());
    made.stale.assign(static_cast<size_t>(run.Cells()), false);
    made.same.assign(made.stale.size(), true);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; x += kCellSide) {
            const auto at = static_cast<size_t>((y * size.x + x) * kPixelBytes);
            const auto bytes = static_cast<size_t>(std::min(kCellSide, size.x - x) * kPixelBytes);
            if (std::memcmp(&made.without[at], &made.with[at], bytes) == 0) continue;
            made.same[static_cast<size_t>(y / kCellSide * (run.high.x - run.low.x) + x / kCellSide)] = false;
        }
    }
    return true;
}

void FramePicture::ShowMixed(const std::vector<SDL_Rect>& rectangles) {
    const glm::ivec2 areaLow = PixelOf(fade->run.low);
    const int width = PixelOf(fade->run.high).x - areaLow.x;
    const auto at = [&](int x, int y) {
        return static_cast<size_t>(((y - areaLow.y) * width + x - areaLow.x) * kPixelBytes);
    };
    // All are put onto the texture before any is drawn from it: the software GL would otherwise finish painting all
    // drawn so far each time.
    for (const SDL_Rect& rect : rectangles) {
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            Mix(&fade->without[at(rect.x, y)], &fade->with[at(rect.x, y)], &fade->mixed[at(rect.x, y)],
                static_cast<size_t>(rect.w * kPixelBytes), static_cast<unsigned>(fade->run.alpha));
        }
        SDL_UpdateTexture(fade->texture.get(), &rect, &fade->mixed[at(rect.x, rect.y)], width * kPixelBytes);
    }
    for (const SDL_Rect& rect : rectangles) SDL_RenderCopy(renderer, fade->texture.get(), &rect, &rect);
}

void FramePicture::PaintArea(const Batches& frame, glm::ivec2 low, glm::ivec2 high, const Run* run,
                             Uint8 runAlpha) const {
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
            const bool isInRun = run && index >= run->first && index < run->first + run->count;
            if (isInRun && runAlpha == 0) continue;
            for (size_t corner = i; corner < i + 3; ++corner) {
                corners.push_back(frame.vertices[base + frame.indices[corner]]);
                if (isInRun) corners.back().color.a = runAlpha;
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
    // Marked cells side by side are painted together, as few times over as there are rectangles of them.
    const auto at = [&](int x, int y) { return static_cast<size_t>(y * cells.x + x); };
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            if (!marked[at(x, y)]) continue;
            int right = x + 1, bottom = y + 1;
            while (right < cells.x && marked[at(right, y)]) ++right;
            const auto rowMarked = [&](int row) {
                for (int column = x; column < right; ++column) {
                    if (!marked[at(column, row)]) return false;
                }
                return true;
            };
            while (bottom < cells.y && rowMarked(bottom)) ++bottom;
            for (int row = y; row < bottom; ++row) {
                for (int column = x; column < right; ++column) marked[at(column, row)] = false;
            }
            paint(PixelOf({x, y}), PixelOf({right, bottom}));
        }
    }
}

}  // namespace engine
