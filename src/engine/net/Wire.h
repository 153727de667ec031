#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Enum.h"
#include "engine/Math.h"

namespace engine::net {

/// Writes the arguments of one call, one after another with no tags, in the partner's wire forms: integers
/// bit-packed, floats and enumeration values 4 bytes little-endian, texts as UTF-16 with a presence byte.
class WireWriter {
public:
    /// A name tag holds at most this many bytes of UTF-8.
    static constexpr std::size_t kTagBytes = 29;

    void PackedInt(std::int32_t value);
    /// The 4 plain bytes of an integer inside a record.
    void Int32(std::int32_t value);
    void UInt32(std::uint32_t value);
    void Float(float value);
    void Bool(bool value);
    void Vector(Vec3 value);
    /// None is presence 0; an empty text is presence 1 and length 0. Invalid UTF-8 is written as U+FFFD.
    void Text(std::optional<std::string_view> utf8);
    /// Cut to its longest prefix of whole characters within kTagBytes.
    void Tag(std::string_view utf8);
    void Bytes(std::span<const std::uint8_t> bytes);

    template <class E>
    requires std::is_enum_v<E>
    void Enum(E value) { Int32(static_cast<std::int32_t>(value)); }

    const std::vector<std::uint8_t>& Data() const { return data; }
    std::vector<std::uint8_t> Take() { return std::move(data); }

private:
    std::vector<std::uint8_t> data;
};

/// Reads what a WireWriter wrote, from bytes that came from the network and so may be anything. Every read checks
/// what it takes against what is left and against its form; the first failure sets Failed(), and from then on every
/// read returns its empty value, so a handler reads all of its arguments and then looks once.
class WireReader {
public:
    /// Texts longer than this, in UTF-16 units, are refused whatever the frame's length.
    static constexpr std::uint32_t kMaxTextUnits = 16384;
    /// Floats beyond this are refused with NaN and the infinities: positions and powers are far smaller, and a
    /// huge one would index a grid.
    static constexpr float kMaxFloat = 1e6f;

    explicit WireReader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    std::int32_t PackedInt();
    std::int32_t Int32();
    std::uint32_t UInt32();
    float Float();
    bool Bool();
    Vec3 Vector();
    /// Refuses a length beyond the frame or kMaxTextUnits, a presence byte other than 0 or 1, and unpaired
    /// surrogates.
    std::optional<std::string> Text();
    /// Refuses a length over 29 and bytes that are not UTF-8.
    std::string Tag();

    /// A value outside the enumeration fails the read.
    template <NamedEnum E>
    E Enum() {
        const std::optional<E> value = EnumFromNumber<E>(Int32());
        if (!value) Fail();
        return value.value_or(E{});
    }

    bool Failed() const { return failed; }
    /// True once everything was read and nothing failed.
    bool Done() const { return !failed && bytes.empty(); }
    std::size_t Remaining() const { return bytes.size(); }
    void Fail() { failed = true; }

private:
    std::span<const std::uint8_t> Take(std::size_t count);

    std::span<const std::uint8_t> bytes;
    bool failed = false;
};

/// The whole UTF-8 characters of `text` that fit in `maxBytes`.
std::string_view CutUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace engine::net
