#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Numbers to and from text, the same in every locale, and a few text helpers.
namespace engine {

/// The whole text, but for surrounding white space, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// None for infinities and NaN too.
std::optional<float> ParseFloat(std::string_view text);

/// At most 7 significant digits and no trailing zeros: the form in which saves hold floats.
std::string FormatFloat(float value);

/// Keeps empty pieces, so n separators give n + 1 pieces. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// At most `maxCharacters` characters of the text; one that was longer ends in an ellipsis within them.
std::string Shorten(std::string_view text, size_t maxCharacters);

/// Invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
