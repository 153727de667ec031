#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The fields of a request, each checked as it is read: a field that is malformed, too long or not UTF-8 refuses the
/// request with "ParamError". Texts are stored and shown as they came; nothing here escapes them.
class Form {
public:
    static constexpr std::int64_t kMaxInt = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int64_t kMinInt = std::numeric_limits<std::int32_t>::min();

    /// With a field given twice, the first counts.
    explicit Form(std::multimap<std::string, std::string> fields) : fields(std::move(fields)) {}
    /// A form-encoded body: "+" is a space and "%" with two digits a byte; anything else stays as it came.
    static Form Decode(std::string_view body);

    bool Has(std::string_view name) const;
    /// Empty when missing. No NUL, at most `maxBytes`.
    std::string Text(std::string_view name, size_t maxBytes) const;
    /// A name as a person types it: trimmed, without control characters, from `minChars` to `maxChars` characters.
    std::string Name(std::string_view name, size_t minChars, size_t maxChars) const;
    /// Text sent as hexadecimal digits of its UTF-8 bytes, then checked as `Name` is.
    std::string HexName(std::string_view name, size_t minChars, size_t maxChars) const;
    /// Hexadecimal text of at most `maxBytes`, decoded; white space and line breaks are allowed in it.
    std::string HexText(std::string_view name, size_t maxBytes) const;
    /// A decimal number from `min` to `max`; a missing field is refused unless there is a fallback.
    std::int64_t Int(std::string_view name, std::int64_t min, std::int64_t max,
                     std::optional<std::int64_t> fallback = std::nullopt) const;

private:
    const std::string* Find(std::string_view name) const;

    std::multimap<std::string, std::string> fields;
};

/// For texts from elsewhere too.
bool IsUtf8(std::string_view text);
size_t CountCharacters(std::string_view text);
/// Upper-case digits, two per byte.
std::string ToHex(std::string_view text);
/// None for an odd length or a character that is no hexadecimal digit.
std::optional<std::string> FromHex(std::string_view hex);

}  // namespace server
