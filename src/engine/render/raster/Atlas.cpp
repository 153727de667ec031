#include "engine/render/raster/Atlas.h"

namespace engine {
namespace {

constexpr int kWhiteSide = 2;
/// Rows come in a few heights, so that pictures of nearly one size share them.
constexpr int kRowStep = 8;
constexpr float kTallestFittingRow = 1.4f;
constexpr int kLargestShareOfPage = 12;

}  // namespace

Texture CreateTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access) {
    Texture texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) ThrowSdlError("cannot create a texture");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

bool Atlas::Takes(const Bitmap& bitmap) const {
    return std::max(bitmap.width, bitmap.height) <= side / 2 &&
           bitmap.width * bitmap.height <= side * side / kLargestShareOfPage;
}

Region Atlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = bitmap.WithGutter();
    Row& row = RowFor(padded.width, padded.height);
    const SDL_Rect place{row.usedWidth, row.top, padded.width, padded.height};
    row.usedWidth += padded.width;

    SDL_Texture* page = pages[row.page].get();
    SDL_UpdateTexture(page, &place, padded.pixels.data(), padded.width * static_cast<int>(sizeof(Bitmap::Pixel)));
    const Vec2 bottomLeft(place.x + 1, place.y + 1 + bitmap.height), topRight(place.x + 1 + bitmap.width, place.y + 1);
    return {page, bitmap.covers, {bottomLeft / Vec2(side), topRight / Vec2(side)}, true};
}

float Atlas::Fullness() const {
    return pages.empty() ? 0 : static_cast<float>(pages.size() - 1) + static_cast<float>(usedHeight) / side;
}

Atlas::Row& Atlas::RowFor(int width, int height) {
    Row* best = nullptr;
    for (Row& row : rows) {
        const bool fits = row.height >= height && row.usedWidth + width <= side;
        if (fits && (!best || row.height < best->height)) best = &row;
    }
    const int newHeight = (height + kRowStep - 1) / kRowStep * kRowStep;
    const bool pageHasRoom = !pages.empty() && usedHeight + newHeight <= side;
    if (best && (!pageHasRoom || best->height <= newHeight * kTallestFittingRow)) return *best;

    if (!pageHasRoom) AddPage();
    rows.push_back({pages.size() - 1, usedHeight, newHeight});
    usedHeight += newHeight;
    return rows.back();
}

void Atlas::AddPage() {
    pages.push_back(CreateTexture(*renderer, side, side, SDL_TEXTUREACCESS_STATIC));
    const std::vector<Bitmap::Pixel> white(kWhiteSide * kWhiteSide, {255, 255, 255, 255});
    const SDL_Rect corner{0, 0, kWhiteSide, kWhiteSide};
    SDL_UpdateTexture(pages.back().get(), &corner, white.data(), kWhiteSide * sizeof(Bitmap::Pixel));
    usedHeight = kWhiteSide;
}

}  // namespace engine
