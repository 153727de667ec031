/*
 * Lays out a text as rows of placed letters. Measure takes out the tags and gives each character
 * its advance, FindLineEnd cuts the pieces into rows, and the constructor then goes through the
 * rows twice, because alignment needs the final width before any pen can be set. The rows are
 * spans into the vector of pieces, which must stay unchanged until the letters are placed.
 */
#include "engine/render/TextLayout.h"

#include <charconv>
#include <span>

#include "engine/Strings.h"
#include "engine/render/Fonts.h"

namespace engine {
namespace {

/// From the top of a line, in ems. It centres capitals and Chinese characters alike.
constexpr float kBaseline = 1.0f;
/// A text wrapped at its own measured width must not break again through rounding.
constexpr float kWidthTolerance = 0.01f;
// No row is broken before one of these or after one of the next set, unless a word has to be
// split.
constexpr std::u32string_view kClosing = U"!%),.:;?]}’”…、。〉》」』】〕！％），．：；？］｝～·";
constexpr std::u32string_view kOpening = U"([{‘“〈《「『【〔（［｛";
constexpr char32_t kFirstIdeographic = 0x2E80;

struct Piece {
    TextLayout::Letter letter;
    float advance = 0;
};
using Line = std::span<const Piece>;

/// Takes no room and is not drawn: some of the game's lines carry it.
constexpr char32_t kZeroWidthSpace = U'\u200B';

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

// A break comes after a space, never before it. A hyphen allows one before a letter but not before
// a digit, so "3-4" stays whole.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
    return IsSpace(before) || before >= kFirstIdeographic || after >= kFirstIdeographic ||
           (before == U'-' && after >= U'A');
}

std::optional<Color> ParseColorTag(std::string_view tag) {
    constexpr std::string_view kStart = "<color=#";
    if (!tag.starts_with(kStart)) return {};
    const std::string_view digits = tag.substr(kStart.size(), tag.size() - kStart.size() - 1);
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Stopping short of the end means that some character was no hex digit; the tag is then left
    // in the text as it stands.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        return {};
    }
    // Six digits get a full alpha: FF8000 becomes FF8000FF.
    if (digits.size() == 6) value = value << 8 | 0xFF;
    return Color::FromBytes(value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
}

/// The tags that are open at some point of a text.
struct Markup {
    int boldDepth = 0;
    std::vector<Color> colors;

    /// The length of the tag that `rest` begins with, or 0 if it begins with none.
    size_t Take(std::u32string_view rest) {
        // The text must not be empty here, which the loop in Measure sees to.
        if (rest.front() != U'<' || rest.find(U'>') == rest.npos) return 0;
        const std::string tag = EncodeUtf8(rest.substr(0, rest.find(U'>') + 1));
        if (tag == "<b>") {
            ++boldDepth;
        } else if (tag == "</b>") {
            // A closing tag with nothing open is swallowed without effect.
            boldDepth = std::max(boldDepth - 1, 0);
        } else if (tag == "</color>") {
            if (!colors.empty()) colors.pop_back();
        } else if (const std::optional<Color> color = ParseColorTag(tag)) {
            colors.push_back(*color);
        } else {
            return 0;
        }
        // Counted in bytes but used to skip characters: the two agree because every tag accepted
        // above is plain ASCII.
        return tag.size();
    }
};

std::vector<Piece> Measure(std::u32string_view text, const TextStyle& style) {
    std::vector<Piece> pieces;
    Markup markup;
    while (!text.empty()) {
        if (const size_t tagLength = style.markup ? markup.Take(text) : 0) {
            text.remove_prefix(tagLength);
            continue;
        }
        TextLayout::Letter letter{.character = text.front() == U'\t' ? U' ' : text.front(),
                                  .bold = style.bold || markup.boldDepth > 0};
        text.remove_prefix(1);
        if (!markup.colors.empty()) letter.color = markup.colors.back();
        // A line break becomes a piece without width, for FindLineEnd to find. Other control
        // characters are dropped, save the tab, which is a space by now.
        if (letter.character == U'\n') pieces.push_back({letter});
        if (letter.character >= U' ' && letter.character != kZeroWidthSpace) {
            pieces.push_back({letter, Fonts::Advance(letter.character, letter.bold) * style.size});
        }
    }
    return pieces;
}

// The row shows `length` pieces, and the following one starts `next` pieces on; what lies between,
// a line break or spaces, is left out.
struct LineEnd {
    size_t length, next;
    bool splitsAWord = false;
};

LineEnd FindLineEnd(Line rest, float maxWidth) {
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char32_t character = rest[i].letter.character;
        if (character == U'\n') return {i, i + 1};
        if (i > 0 && CanBreakBetween(rest[i - 1].letter.character, character)) lastBreak = i;
        width += rest[i].advance;
        // The first piece is taken however wide it is, or a narrow limit would give empty rows
        // without end. Spaces may overhang, and a limit of 0 or less turns wrapping off.
        if (maxWidth <= 0 || width <= maxWidth + kWidthTolerance || i == 0 || IsSpace(character)) continue;
        // No break so far, so the word is cut before this piece: three letters 10 wide under a
        // limit of 25 leave two in the row.
        if (lastBreak == 0) return {i, i, true};
        size_t length = lastBreak;
        while (length > 0 && IsSpace(rest[length - 1].letter.character)) --length;
        return {length, lastBreak};
    }
    // One past the end stops the constructor's loop. A final line break gives just the end
    // instead, and so one more, empty row; an empty text has one row too.
    return {rest.size(), rest.size() + 1};
}

float WidthOf(Line line) {
    float width = 0;
    for (const Piece& piece : line) width += piece.advance;
    return width;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : fontSize(style.size) {
    const std::vector<Piece> pieces = Measure(DecodeUtf8(text), style);
    std::vector<Line> rows;
    for (size_t start = 0; start <= pieces.size();) {
        const LineEnd end = FindLineEnd(Line(pieces).subspan(start), style.maxWidth);
        rows.push_back(Line(pieces).subspan(start, end.length));
        size.x = std::max(size.x, WidthOf(rows.back()));
        splitsAWord |= end.splitsAWord;
        start += end.next;
    }
    // Spaces at the end of a paragraph may hang over the edge.
    if (style.maxWidth > 0 && !splitsAWord) size.x = std::min(size.x, style.maxWidth);
    size.y = static_cast<float>(rows.size()) * kLineHeight * fontSize;

    float baseline = size.y - kBaseline * fontSize;
    for (const Line row : rows) {
        // With a width of 100, a row of 60 and an align of 0.5, the pen starts at 20. A row wider
        // than the limited size starts at 0.
        Vec2 pen(std::max(size.x - WidthOf(row), 0.f) * style.align, baseline);
        std::u32string reading;
        for (const Piece& piece : row) {
            reading += piece.letter.character;
            // Spaces move the pen and stay in `lines`, but make no letter.
            if (!IsSpace(piece.letter.character)) letters.emplace_back(piece.letter).pen = pen;
            pen.x += piece.advance;
        }
        lines.push_back(EncodeUtf8(reading));
        baseline -= kLineHeight * fontSize;
    }
}

}  // namespace engine
