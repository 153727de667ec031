/*
 * Lays labelled cells out in a grid and writes it as one or more PNG files. Save works out how
 * many cells fit a page, then for each page opens a screen of just the needed size, composes the
 * cells through DrawCell and saves it. Sizes are given in pixels and turned into canvas units with
 * PixelsPerUnit.
 */
#include "ContactSheet.h"

#include <fmt/format.h>

#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

constexpr int kTallestPagePixels = 1800, kLabelPixels = 34;
constexpr float kGapPixels = 1, kPaddingPixels = 6, kLetterPixels = 13;
constexpr Color kPaper = Color::FromBytes(243, 230, 196), kInk = Color::FromBytes(47, 36, 25);

TextLayout FittedLabel(const ContactSheet::Cell& cell, float largestSize, float width) {
    const std::string text = fmt::format("<b>{}</b>\n{}", cell.label, cell.note);
    // Laid out once at full size to measure it, then shrunk in proportion but not enlarged: a text
    // 125 wide in a space of 100 gets 0.8 of the size.
    const float fullWidth = TextLayout(text, {.size = largestSize}).Size().x;
    return TextLayout(text, {.size = largestSize * std::min(1.f, width / fullWidth), .align = 0.5f});
}

void DrawCell(DrawList& list, const ContactSheet::Cell& cell, const Rect& area, Color background) {
    const float pixel = 1 / list.PixelsPerUnit();
    const Rect frame{area.min + kGapPixels * pixel, area.max - kGapPixels * pixel};
    // Canvas heights grow upward, so the strip left free for the label lies below the picture.
    const Rect picture{{frame.min.x, area.min.y + kLabelPixels * pixel}, frame.max};
    list.UseAtlas(AtlasKind::Interface);
    list.PushClip(frame);
    list.AddRect(frame, {}, kPaper);
    list.AddRect(picture, {}, background);
    const TextLayout label = FittedLabel(cell, kLetterPixels * pixel, frame.Size().x - kPaddingPixels * pixel);
    list.AddText(label, Affine::Move({frame.Center().x - label.Size().x / 2, frame.min.y}), kInk);

    // The second clip keeps a drawing that overflows its area off the label. Both must be popped
    // before the next cell.
    list.PushClip(picture);
    cell.draw(list, {picture.min + kPaddingPixels * pixel, picture.max - kPaddingPixels * pixel});
    list.PopClip();
    list.PopClip();
}

}  // namespace

std::vector<std::filesystem::path> ContactSheet::Save(const std::filesystem::path& png) const {
    const glm::ivec2 cellSize(cellPixels, std::lround(cellPixels / cellAspect) + kLabelPixels);
    const int total = static_cast<int>(cells.size());
    // With the default sizes a cell is 192 + 34 = 226 high, so 7 rows of 8 make 56 a page. A cell
    // taller than a page still gets a row.
    const int perPage = columns * std::max(kTallestPagePixels / cellSize.y, 1);
    std::vector<std::filesystem::path> files;
    for (int first = 0; first < total; first += perPage) {
        const int count = std::min(perPage, total - first), rows = (count + columns - 1) / columns;
        Screen::Open({.width = std::min(columns, count) * cellSize.x, .height = rows * cellSize.y});
        Screen::Compose([&](DrawList& list) {
            const Vec2 size = Vec2(cellSize) / list.PixelsPerUnit();
            for (int i = 0; i < count; ++i) {
                // The first row belongs at the top, so rows count down: with 10 cells in 8
                // columns, cell 9 is in column 1 of the bottom row.
                const Vec2 corner = size * Vec2(i % columns, rows - 1 - i / columns);
                if (const Cell& cell = cells[first + i]; cell.draw)
                    DrawCell(list, cell, {corner, corner + size}, background);
            }
        });
        files.push_back(png);
        // The new file is already counted here, so the second page is named "-2".
        if (first > 0) files.back().replace_filename(fmt::format("{}-{}.png", png.stem().string(), files.size()));
        Screen::SavePng(files.back());
    }
    return files;
}
