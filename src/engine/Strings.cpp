/*
 * Converts numbers with from_chars and to_chars, which ignore the locale, and cuts, replaces and
 * recodes text. ReplaceAll is built on Split, while Shorten and DecodeUtf8 take UTF-8 apart
 * through TakeCharacter and so count code points, not bytes. Split and Trim return views, so the
 * text they were given must outlive the result.
 */
#include "engine/Strings.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus. "+-5" keeps its plus and fails, where it would otherwise
    // be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end means leftovers, as in "12px". Empty text fails through the error
    // code.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Takes one character, or one invalid byte, off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // How many bytes must follow the lead: 0xE2 asks for two. A stray continuation byte gets 0 and
    // is replaced.
    const size_t following = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (following == 0 || text.size() < following) return kReplacement;
    // The mask keeps the lead's payload bits. For E2 82 AC that is 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (size_t i = 0; i < following; ++i) {
        // Only the lead has been taken off so far, so the next call starts at the byte after it
        // and a good character there is not lost.
        if ((text[i] & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text[i] & 0x3F);
    }
    text.remove_prefix(following);
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms such as C0 80, surrogates, and codes beyond Unicode's last.
    const bool valid = code >= kSmallest[following] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return valid ? code : kReplacement;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = Parse<float>(text);
    // from_chars also accepts "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FormatFloat(float value) {
    char digits[32];
    // Adding positive zero turns -0 into 0, which then prints without a sign.
    const float withoutNegativeZero = value + 0.f;
    return {digits, std::to_chars(digits, std::end(digits), withoutNegativeZero, std::chars_format::general, 7).ptr};
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would be found at 0 for ever; the text stays one piece instead, and
    // ReplaceAll returns it unchanged.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    const std::vector<std::string_view> pieces = Split(text, from);
    std::string result(pieces.front());
    for (size_t i = 1; i < pieces.size(); ++i) result.append(to).append(pieces[i]);
    return result;
}

std::string Shorten(std::string_view text, size_t maxCharacters) {
    std::u32string kept;
    while (!text.empty() && kept.size() <= maxCharacters) kept += TakeCharacter(text);
    // The loop reads at most one character beyond the limit, enough to tell that the text is too
    // long. "abcdef" cut to 4 becomes "abc" and the ellipsis; a limit of 0 gives empty text.
    if (kept.size() <= maxCharacters) return EncodeUtf8(kept);
    kept.resize(maxCharacters > 0 ? maxCharacters - 1 : 0);
    if (maxCharacters > 0) kept += U'\u2026';
    return EncodeUtf8(kept);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t code : text) {
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The marker for the length is joined with the topmost bits; the loop below adds six bits
        // per byte.
        encoded += static_cast<char>(kLead[following] | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return encoded;
}

}  // namespace engine
