#include "engine/render/Fonts.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/Errors.h"
#include "engine/render/raster/Bitmap.h"
#include "engine/render/raster/Sdl.h"

namespace engine::Fonts {
namespace {

constexpr const char* kFolders[] = {"/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk",
                                    "/usr/share/fonts/google-noto-cjk", "/usr/share/fonts/google-noto-sans-cjk-fonts"};
constexpr long kSimplifiedFace = 2, kTraditionalFace = 3;
/// The font's own grid: at this size its advances are whole numbers.
constexpr int kDesignSize = 1000;

Screen::Script currentScript = Screen::Script::Simplified;

std::filesystem::path FileOf(bool bold) {
    const std::string name = bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc";
    std::vector<std::filesystem::path> folders(std::begin(kFolders), std::end(kFolders));
    if (const char* chosen = std::getenv("VELUNDER_FONTS")) folders = {chosen};
    for (const std::filesystem::path& folder : folders) {
        std::error_code unreadable;
        if (std::filesystem::exists(folder / name, unreadable)) return folder / name;
    }
    throw AssetError(name + ": this font is missing; install fonts-noto-cjk, or set VELUNDER_FONTS to its folder");
}

/// One open face serves all sizes, because each costs megabytes.
class Face {
public:
    Face(Screen::Script script, bool bold) {
        const std::filesystem::path file = FileOf(bold);
        const long index = script == Screen::Script::Simplified ? kSimplifiedFace : kTraditionalFace;
        if (TTF_WasInit() || TTF_Init() == 0) font.reset(TTF_OpenFontIndex(file.c_str(), size, index));
        if (!font) throw AssetError(file.string() + ": " + TTF_GetError());
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    }

    TTF_Font* At(int pixels, int outline = 0) {
        if (std::exchange(size, pixels) != pixels) TTF_SetFontSize(font.get(), pixels);
        if (TTF_GetFontOutline(font.get()) != outline) TTF_SetFontOutline(font.get(), outline);
        return font.get();
    }

    float Advance(char32_t character) {
        const auto [entry, isNew] = advances.try_emplace(character);
        if (isNew) TTF_GlyphMetrics32(At(kDesignSize), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
        return static_cast<float>(entry->second) / kDesignSize;
    }

private:
    Owned<TTF_Font, TTF_CloseFont> font;
    int size = kDesignSize;
    std::unordered_map<char32_t, int> advances;
};

Face& FaceOf(Screen::Script script, bool bold) {
    static std::map<std::pair<Screen::Script, bool>, Face> faces;
    return faces.try_emplace({script, bold}, script, bold).first->second;
}

}  // namespace

void CheckInstalled() {
    for (const bool bold : {false, true}) FileOf(bold);
}

void SetScript(Screen::Script script) {
    currentScript = script;
}

Screen::Script CurrentScript() {
    return currentScript;
}

bool HasGlyph(char32_t character) {
    return TTF_GlyphIsProvided32(FaceOf(currentScript, false).At(kDesignSize), character) != 0;
}

float Advance(char32_t character, bool bold) {
    return FaceOf(currentScript, bold).Advance(character);
}

Bitmap Rasterise(const Glyph& glyph) {
    Face& face = FaceOf(glyph.script, glyph.bold);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face.At(glyph.pixels), glyph.character, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = TTF_FontAscent(face.At(glyph.pixels));
    TTF_Font* font = face.At(glyph.pixels, glyph.outline);
    const Surface surface(TTF_RenderGlyph32_Blended(font, glyph.character, {255, 255, 255, 255}));
    if (!surface) return {};

    // The surface holds a whole line, grown by whatever sticks out of it and by the outline on every side.
    const Vec2 topLeft(std::min(left, 0) - glyph.outline, std::max(top, ascent) + glyph.outline);
    const Rect covers{topLeft - Vec2(0, surface->h), topLeft + Vec2(surface->w, 0)};
    return Bitmap::FromSurface(*surface, covers).WithClearMargin();
}

}  // namespace engine::Fonts
