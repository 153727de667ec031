/*
 * Turns a form body into named fields and checks each value as it is read. `Decode` splits and
 * unescapes but refuses nothing; the readers throw `Refusal`. `Name`, `HexName` and `HexText` take
 * their raw value from `Text`, which bounds its bytes first, and both names then go through
 * `CheckName`. A missing field reads as empty text, so a name with a minimum above zero refuses
 * it.
 */
#include "server/Form.h"

#include "engine/Strings.h"
#include "server/Refusal.h"

namespace server {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Beside the ASCII and C1 controls, U+2028 and U+2029 count too, as they separate lines and
// paragraphs.
bool HasControlCharacter(std::string_view text) {
    for (const char32_t c : engine::DecodeUtf8(text)) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) return true;
    }
    return false;
}

// Characters are counted after trimming, so blanks around a name neither help it reach the minimum
// nor push it over the maximum.
std::string CheckName(std::string_view text, size_t minChars, size_t maxChars) {
    const std::string_view trimmed = engine::Trim(text);
    const size_t count = CountCharacters(trimmed);
    if (!IsUtf8(trimmed) || count < minChars || count > maxChars || HasControlCharacter(trimmed)) {
        throw Refusal(code::kParamError);
    }
    return std::string(trimmed);
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

}  // namespace

// Decodes and encodes again; only text that comes back byte for byte passes.
bool IsUtf8(std::string_view text) {
    return engine::EncodeUtf8(engine::DecodeUtf8(text)) == text;
}

size_t CountCharacters(std::string_view text) {
    return engine::DecodeUtf8(text).size();
}

std::string ToHex(std::string_view text) {
    std::string hex;
    hex.reserve(text.size() * 2);
    // `unsigned char` keeps a byte above 0x7F from giving a negative index: 0xC3 gives 12 and 3,
    // so "C3".
    for (const unsigned char byte : text) hex += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]), low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

Form Form::Decode(std::string_view body) {
    const auto unescape = [](std::string_view text) {
        std::string plain;
        plain.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            // Both digits must be there: "%41" becomes "A", while "%4" and "%G1" stay as they are.
            const int high = i + 2 < text.size() && text[i] == '%' ? HexValue(text[i + 1]) : -1;
            const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
            if (low >= 0) {
                plain += static_cast<char>(high * 16 + low);
                i += 2;
            } else {
                plain += text[i] == '+' ? ' ' : text[i];
            }
        }
        return plain;
    };
    std::multimap<std::string, std::string> fields;
    // Split before unescaping, so that "%26" or "%3D" in a value separates nothing. Only the first
    // "=" divides a pair: "a=b=c" gives `a` the value "b=c".
    for (const std::string_view pair : engine::Split(body, "&")) {
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        fields.emplace(unescape(pair.substr(0, equals)),
                       equals == pair.npos ? std::string() : unescape(pair.substr(equals + 1)));
    }
    return Form(std::move(fields));
}

bool Form::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

const std::string* Form::Find(std::string_view name) const {
    const auto found = fields.find(std::string(name));
    return found == fields.end() ? nullptr : &found->second;
}

std::string Form::Text(std::string_view name, size_t maxBytes) const {
    const std::string* value = Find(name);
    if (!value) return {};
    if (value->size() > maxBytes || value->find('\0') != value->npos || !IsUtf8(*value)) {
        throw Refusal(code::kParamError);
    }
    return *value;
}

std::string Form::Name(std::string_view name, size_t minChars, size_t maxChars) const {
    // Four bytes are the most that one character takes.
    return CheckName(Text(name, maxChars * 4 + 64), minChars, maxChars);
}

std::string Form::HexName(std::string_view name, size_t minChars, size_t maxChars) const {
    // Twice the bytes that `Name` allows, as each takes two digits: for 32 characters, 384 digits
    // for 192 bytes.
    const auto text = FromHex(Text(name, maxChars * 8 + 128));
    if (!text) throw Refusal(code::kParamError);
    return CheckName(*text, minChars, maxChars);
}

std::string Form::HexText(std::string_view name, size_t maxBytes) const {
    const auto text = FromHex(Text(name, maxBytes * 2));
    if (!text || text->find('\0') != text->npos || !IsUtf8(*text)) throw Refusal(code::kParamError);
    return *text;
}

std::int64_t Form::Int(std::string_view name, std::int64_t min, std::int64_t max,
                       std::optional<std::int64_t> fallback) const {
    const std::string* value = Find(name);
    // The fallback stands in for a missing field only and is not held to the range; a field that
    // is there but does not parse is refused.
    if (!value && fallback) return *fallback;
    const std::optional<std::int64_t> number = value ? engine::ParseInt64(*value) : std::nullopt;
    if (!number || *number < min || *number > max) throw Refusal(code::kParamError);
    return *number;
}

}  // namespace server
