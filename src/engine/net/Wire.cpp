/*
 * Turns integers, floats, flags, vectors and texts into bytes appended to one vector, and reads
 * them back from a span that shrinks from the front. Nothing in the bytes names a value's type, so
 * reads must follow the order and types of the writes. On the reading side bytes are consumed
 * through Take, whose failure flag is never cleared here; a caller can therefore read a whole
 * argument list and test for failure once. Multi-byte values are assembled by shifts, least
 * significant byte first, so the format does not depend on the machine's byte order.
 */
#include "engine/net/Wire.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/Strings.h"

namespace engine::net {
namespace {

constexpr std::uint32_t kFiveByteFloor = 1u << 29;
constexpr std::uint8_t kFiveByteCode = 5;

// Interleaves the signs so that small magnitudes stay small: 0, -1, 1, -2 become 0, 1, 2, 3. The
// right shift copies the sign bit into all 32 bits, which flips every bit of a negative value.
std::uint32_t ZigZag(std::int32_t value) {
    return (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31);
}

std::int32_t UnZigZag(std::uint32_t value) {
    return static_cast<std::int32_t>((value >> 1) ^ (0u - (value & 1u)));
}

bool IsSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

}  // namespace

void WireWriter::PackedInt(std::int32_t value) {
    const std::uint32_t mapped = ZigZag(value);
    // The short form needs three low bits for the byte count, so a mapped value of 2^29 or more
    // would lose its top bits in the shift. Such a value goes out whole behind the code byte, five
    // bytes in all.
    if (mapped >= kFiveByteFloor) {
        data.push_back(kFiveByteCode);
        UInt32(mapped);
        return;
    }
    const std::uint32_t shifted = mapped << 3;
    // Zero has a bit width of 0 and would get no byte at all, hence the special case. For 100, the
    // mapped value is 200 and shifted 1600, which is 11 bits wide: two bytes, word 0x642, sent as
    // 42 06.
    const int count = shifted == 0 ? 1 : (std::bit_width(shifted) + 7) / 8;
    const std::uint32_t word = shifted | static_cast<std::uint32_t>(count);
    for (int i = 0; i < count; ++i) data.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
}

void WireWriter::Int32(std::int32_t value) {
    UInt32(static_cast<std::uint32_t>(value));
}

void WireWriter::UInt32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void WireWriter::Float(float value) {
    UInt32(std::bit_cast<std::uint32_t>(value));
}

void WireWriter::Bool(bool value) {
    data.push_back(value ? 1 : 0);
}

void WireWriter::Vector(Vec3 value) {
    Float(value.x);
    Float(value.y);
    Float(value.z);
}

void WireWriter::Text(std::optional<std::string_view> utf8) {
    Bool(utf8.has_value());
    if (!utf8) return;
    std::vector<std::uint16_t> units;
    for (const char32_t point : DecodeUtf8(*utf8)) {
        // UTF-16 needs a surrogate pair here: U+1F600 leaves 0xF600, which gives D83D and DE00.
        // The length written below counts units, so this character counts as two.
        if (point >= 0x10000) {
            const std::uint32_t rest = point - 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (rest >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (rest & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(IsSurrogate(point) ? 0xFFFD : point));
        }
    }
    UInt32(static_cast<std::uint32_t>(units.size()));
    for (const std::uint16_t unit : units) {
        data.push_back(static_cast<std::uint8_t>(unit));
        data.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
}

void WireWriter::Tag(std::string_view utf8) {
    const std::string_view cut = CutUtf8(utf8, kTagBytes);
    Int32(static_cast<std::int32_t>(cut.size()));
    data.insert(data.end(), cut.begin(), cut.end());
}

void WireWriter::Bytes(std::span<const std::uint8_t> bytes) {
    data.insert(data.end(), bytes.begin(), bytes.end());
}

// A request beyond what is left consumes nothing and sets the flag. An empty result alone does not
// prove failure, since taking 0 bytes succeeds with one too.
std::span<const std::uint8_t> WireReader::Take(std::size_t count) {
    if (failed || count > bytes.size()) {
        failed = true;
        return {};
    }
    const std::span<const std::uint8_t> taken = bytes.first(count);
    bytes = bytes.subspan(count);
    return taken;
}

std::int32_t WireReader::PackedInt() {
    const std::span<const std::uint8_t> first = Take(1);
    if (first.empty()) return 0;
    const int count = first[0] & 7;
    if (count == kFiveByteCode) {
        const std::uint32_t mapped = UInt32();
        return failed ? 0 : UnZigZag(mapped);
    }
    // Five was handled above, so this refuses 0, 6 and 7, which the writer never produces.
    if (count == 0 || count > 4) {
        Fail();
        return 0;
    }
    std::uint32_t word = first[0];
    const std::span<const std::uint8_t> rest = Take(count - 1);
    // A one-byte integer takes 0 further bytes, so only the flag can tell success from failure
    // here.
    if (failed) return 0;
    for (int i = 1; i < count; ++i) word |= static_cast<std::uint32_t>(rest[i - 1]) << (8 * i);
    return UnZigZag(word >> 3);
}

std::uint32_t WireReader::UInt32() {
    const std::span<const std::uint8_t> four = Take(4);
    if (four.empty()) return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(four[i]) << (8 * i);
    return value;
}

std::int32_t WireReader::Int32() {
    return static_cast<std::int32_t>(UInt32());
}

float WireReader::Float() {
    const float value = std::bit_cast<float>(UInt32());
    // NaN compares false with any limit, so the magnitude test alone would let it through.
    if (!std::isfinite(value) || std::abs(value) > kMaxFloat) {
        Fail();
        return 0;
    }
    return value;
}

bool WireReader::Bool() {
    const std::span<const std::uint8_t> one = Take(1);
    return !one.empty() && one[0] != 0;
}

Vec3 WireReader::Vector() {
    // Read into locals because the evaluation order of constructor arguments is unspecified, and
    // x, y and z must be consumed in that order.
    const float x = Float();
    const float y = Float();
    const float z = Float();
    return failed ? Vec3(0) : Vec3(x, y, z);
}

// An absent text and a failed read both return none; only Failed() tells them apart.
std::optional<std::string> WireReader::Text() {
    const std::span<const std::uint8_t> presence = Take(1);
    if (presence.empty()) return std::nullopt;
    if (presence[0] == 0) return std::nullopt;
    if (presence[0] != 1) {
        Fail();
        return std::nullopt;
    }
    const std::uint32_t length = UInt32();
    // Checked before reserving, so a false length allocates nothing. Halving what remains avoids
    // doubling a length that could overflow 32 bits.
    if (failed || length > kMaxTextUnits || length > Remaining() / 2) {
        Fail();
        return std::nullopt;
    }
    const std::span<const std::uint8_t> raw = Take(std::size_t{length} * 2);
    std::u32string points;
    points.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint32_t unit = raw[2 * i] | (static_cast<std::uint32_t>(raw[2 * i + 1]) << 8);
        if (!IsSurrogate(unit)) {
            points.push_back(static_cast<char32_t>(unit));
            continue;
        }
        const bool high = unit < 0xDC00;
        // A high surrogate in last place gets 0 as its successor, which fails the range test below
        // like any other unpaired half.
        const std::uint32_t next =
            i + 1 < length ? raw[2 * i + 2] | (static_cast<std::uint32_t>(raw[2 * i + 3]) << 8) : 0;
        if (!high || next < 0xDC00 || next > 0xDFFF) {
            Fail();
            return std::nullopt;
        }
        points.push_back(static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00)));
        ++i;
    }
    return EncodeUtf8(points);
}

std::string WireReader::Tag() {
    const std::int32_t length = Int32();
    // The sign is tested before the cast, which would turn a negative length into a huge one.
    if (failed || length < 0 || static_cast<std::size_t>(length) > WireWriter::kTagBytes) {
        Fail();
        return {};
    }
    const std::span<const std::uint8_t> raw = Take(static_cast<std::size_t>(length));
    std::string tag(raw.begin(), raw.end());
    // Bytes that do not come through decoding and encoding unchanged are refused.
    if (EncodeUtf8(DecodeUtf8(tag)) != tag) {
        Fail();
        return {};
    }
    return tag;
}

std::string_view CutUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // The text is longer than the limit here, so the byte at this index exists. If a two-byte
    // character starts at 28 and the limit is 29, byte 29 is a continuation and the cut moves back
    // to 28.
    std::size_t end = maxBytes;
    // Back off over continuation bytes to the start of the character that crosses the limit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace engine::net
