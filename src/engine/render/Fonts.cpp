#include "engine/render/Fonts.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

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

/// Light hinting snaps the letters to the rows of pixels only, and keeps their shapes and advances.
constexpr FT_Int32 kLoading = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT | FT_LOAD_COLOR;

/// Made before any face, so that it is freed after them.
FT_Library Library() {
    static const Owned<FT_LibraryRec_, FT_Done_FreeType> library = [] {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0) throw AssetError("Cannot start FreeType");
        return Owned<FT_LibraryRec_, FT_Done_FreeType>(started);
    }();
    return library.get();
}

/// White on clear, placed by its top left in pixels from the pen, y up.
Bitmap FromCoverage(const FT_Bitmap& coverage, int left, int top) {
    const int width = static_cast<int>(coverage.width), height = static_cast<int>(coverage.rows);
    if (width == 0 || height == 0) return {};
    Bitmap bitmap{width, height, std::vector<Bitmap::Pixel>(static_cast<size_t>(width) * height),
                  Rect{Vec2(left, top - height), Vec2(left + width, top)}};
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = coverage.buffer + static_cast<ptrdiff_t>(y) * coverage.pitch;
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = {255, 255, 255, row[x]};
    }
    return bitmap;
}

/// One open face serves all sizes, because each costs megabytes. FreeType maps the file, so that the tables it reads
/// stay pages of the file instead of copies on the heap.
class Face {
public:
    Face(Screen::Script script, bool bold) {
        const std::filesystem::path file = FileOf(bold);
        const long index = script == Screen::Script::Simplified ? kSimplifiedFace : kTraditionalFace;
        FT_Face opened = nullptr;
        if (FT_New_Face(Library(), file.c_str(), index, &opened) != 0) throw AssetError(file.string() + ": unreadable");
        face.reset(opened);
        Resize(size);
    }

    bool Has(char32_t character) const { return FT_Get_Char_Index(face.get(), character) != 0; }

    /// Null when it cannot be loaded. A character that the font lacks loads as its stand-in glyph.
    FT_GlyphSlot Load(char32_t character, int pixels) {
        if (std::exchange(size, pixels) != pixels) Resize(pixels);
        if (FT_Load_Glyph(face.get(), FT_Get_Char_Index(face.get(), character), kLoading) != 0) return nullptr;
        return face->glyph;
    }

    float Advance(char32_t character) {
        const auto [entry, isNew] = advances.try_emplace(character);
        if (const FT_GlyphSlot slot = isNew ? Load(character, kDesignSize) : nullptr) {
            entry->second = static_cast<int>((slot->metrics.horiAdvance + 63) >> 6);
        }
        return static_cast<float>(entry->second) / kDesignSize;
    }

private:
    void Resize(int pixels) { FT_Set_Char_Size(face.get(), 0, FT_F26Dot6{pixels} * 64, 0, 0); }

    Owned<FT_FaceRec_, FT_Done_Face> face;
    int size = kDesignSize;
    std::unordered_map<char32_t, int> advances;
};

/// Only the line round the glyph, `thickness` pixels to each side of its edge.
Bitmap Outlined(FT_GlyphSlot slot, int thickness) {
    // Stroking and rendering each replace the copy, freeing the old one, only when they succeed.
    struct Copy {
        FT_Glyph glyph = nullptr;
        ~Copy() { FT_Done_Glyph(glyph); }
    } copy;
    FT_Stroker made = nullptr;
    if (FT_Get_Glyph(slot, &copy.glyph) != 0 || FT_Stroker_New(Library(), &made) != 0) return {};
    const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(made);
    FT_Stroker_Set(stroker.get(), FT_Fixed{thickness} * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    if (FT_Glyph_Stroke(&copy.glyph, stroker.get(), true) != 0) return {};
    if (FT_Glyph_To_Bitmap(&copy.glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return {};
    const auto* rendered = reinterpret_cast<const FT_BitmapGlyphRec*>(copy.glyph);
    return FromCoverage(rendered->bitmap, rendered->left, rendered->top);
}

Face& FaceOf(Screen::Script script, bool bold) {
    Library();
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
    return FaceOf(currentScript, false).Has(character);
}

float Advance(char32_t character, bool bold) {
    return FaceOf(currentScript, bold).Advance(character);
}

Bitmap Rasterise(const Glyph& glyph) {
    const FT_GlyphSlot slot = FaceOf(glyph.script, glyph.bold).Load(glyph.character, glyph.pixels);
    if (!slot) return {};
    if (glyph.outline == 0) {
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
        return FromCoverage(slot->bitmap, slot->bitmap_left, slot->bitmap_top).WithClearMargin();
    }
    return Outlined(slot, glyph.outline).WithClearMargin();
}

}  // namespace engine::Fonts
