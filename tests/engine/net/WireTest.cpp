/*
 * Checks WireWriter and WireReader against exact bytes: what is written, what reads back and which
 * input is refused. Spelling the bytes out pins the format, so a changed encoding fails here even
 * where writer and reader still agree with each other. A refused read marks the reader as failed,
 * which Failed and Done report afterwards.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/net/Wire.h"

namespace engine::net {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Three values, so 0 to 2 are valid on the wire and 3 is the first to be refused.
NAMED_ENUM(Colour, Red, Green, Blue);

TEST(WireTest, PacksIntegersInOneToFiveBytes) {
    // The low three bits of the first byte give the size in bytes, the next bit the sign, and the
    // high four the lowest bits of the value; the rest follows, low byte first. Negatives are
    // stored inverted: -17 becomes 16, hence 0x0A, 0x01. With size 5 the first byte holds the size
    // alone, and the other four hold the value shifted left by one with the sign in the lowest
    // bit.
    const std::pair<std::int32_t, Bytes> table[] = {
        {0, {0x01}},
        {-1, {0x09}},
        {1, {0x11}},
        {15, {0xF1}},
        {-16, {0xF9}},
        {16, {0x02, 0x01}},
        {-17, {0x0A, 0x01}},
        {4095, {0xF2, 0xFF}},
        {4096, {0x03, 0x00, 0x01}},
        {268435455, {0xF4, 0xFF, 0xFF, 0xFF}},
        {268435456, {0x05, 0x00, 0x00, 0x00, 0x20}},
        {2147483647, {0x05, 0xFE, 0xFF, 0xFF, 0xFF}},
        {-2147483647 - 1, {0x05, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [value, bytes] : table) {
        WireWriter writer;
        writer.PackedInt(value);
        EXPECT_EQ(writer.Data(), bytes) << value;
        // Reads the table's bytes, not the writer's, so a mistake shared by both sides cannot
        // hide.
        WireReader reader(bytes);
        EXPECT_EQ(reader.PackedInt(), value);
        EXPECT_TRUE(reader.Done()) << value;
    }
}

TEST(WireTest, TextsKeepNoneEmptyAndEveryCharacter) {
    WireWriter writer;
    writer.Text(std::nullopt);
    writer.Text("");
    // The last character lies beyond 16 bits, so it needs a surrogate pair in UTF-16.
    writer.Text("Feuer 火 \xF0\x9F\x94\xA5");
    // None is the presence byte alone; empty is presence and a zero length.
    EXPECT_EQ(Bytes(writer.Data().begin(), writer.Data().begin() + 6), (Bytes{0, 1, 0, 0, 0, 0}));
    WireReader reader(writer.Data());
    EXPECT_EQ(reader.Text(), std::nullopt);
    EXPECT_EQ(reader.Text(), std::optional<std::string>(""));
    EXPECT_EQ(reader.Text(), std::optional<std::string>("Feuer 火 \xF0\x9F\x94\xA5"));
    EXPECT_TRUE(reader.Done());
}

TEST(WireTest, TagsAreCutToWholeCharactersWithin29Bytes) {
    const std::string exact(29, 'a');
    const std::pair<std::string, std::string> table[] = {
        {exact, exact},
        {exact + "b", exact},
        // A three-byte character that would end at byte 30 goes whole.
        {std::string(28, 'a') + "火", std::string(28, 'a')},
        {"Fire_1234", "Fire_1234"},
    };
    for (const auto& [given, arrives] : table) {
        WireWriter writer;
        writer.Tag(given);
        WireReader reader(writer.Data());
        EXPECT_EQ(reader.Tag(), arrives);
        EXPECT_TRUE(reader.Done()) << given;
    }
}

TEST(WireTest, RefusesMalformedArguments) {
    const auto floatBytes = [](float value) {
        WireWriter writer;
        writer.Float(value);
        return writer.Take();
    };
    // Asks for Failed and not Done, so bytes left over do not count as a failure.
    const auto failsAt = [](const Bytes& bytes, auto read) {
        WireReader reader(bytes);
        read(reader);
        return reader.Failed();
    };
    const auto packed = [](WireReader& reader) { reader.PackedInt(); };
    const auto text = [](WireReader& reader) { reader.Text(); };
    const auto tag = [](WireReader& reader) { reader.Tag(); };
    const auto real = [](WireReader& reader) { reader.Float(); };
    const auto colour = [](WireReader& reader) { reader.Enum<Colour>(); };

    EXPECT_TRUE(failsAt({0x00}, packed)) << "size code 0";
    EXPECT_TRUE(failsAt({0x06, 0, 0, 0, 0, 0}, packed)) << "size code 6";
    EXPECT_TRUE(failsAt({0x07, 0, 0, 0, 0, 0, 0}, packed)) << "size code 7";
    EXPECT_TRUE(failsAt({0x03, 0x00}, packed)) << "cut short";
    EXPECT_TRUE(failsAt({}, packed)) << "nothing";
    // The length counts 16-bit units: three need six bytes, and two are there.
    EXPECT_TRUE(failsAt({1, 3, 0, 0, 0, 'a', 0}, text)) << "length beyond the frame";
    EXPECT_TRUE(failsAt({1, 0xFF, 0xFF, 0xFF, 0xFF}, text)) << "huge length";
    EXPECT_TRUE(failsAt({2, 0, 0, 0, 0}, text)) << "presence 2";
    // 0xD800 opens a surrogate pair, but the text ends after this one unit.
    EXPECT_TRUE(failsAt({1, 1, 0, 0, 0, 0x00, 0xD8}, text)) << "lone surrogate";
    EXPECT_TRUE(failsAt({30, 0, 0, 0}, tag)) << "tag of 30";
    EXPECT_TRUE(failsAt({0xFF, 0xFF, 0xFF, 0xFF}, tag)) << "negative tag length";
    // 0xC3 opens a two-byte character, which 'a' cannot complete.
    EXPECT_TRUE(failsAt({2, 0, 0, 0, 0xC3, 'a'}, tag)) << "tag that is not UTF-8";
    EXPECT_TRUE(failsAt(floatBytes(std::nanf("")), real));
    EXPECT_TRUE(failsAt(floatBytes(std::numeric_limits<float>::infinity()), real));
    // Finite, yet refused: the reader also limits the size of a number.
    EXPECT_TRUE(failsAt(floatBytes(-2e6f), real));
    EXPECT_FALSE(failsAt(floatBytes(-512.5f), real));
    EXPECT_TRUE(failsAt({3, 0, 0, 0}, colour));
    EXPECT_TRUE(failsAt({0xFF, 0xFF, 0xFF, 0xFF}, colour));
    EXPECT_FALSE(failsAt({2, 0, 0, 0}, colour));
}

TEST(WireTest, AFailureSticksAndEmptiesLaterReads) {
    WireWriter writer;
    writer.PackedInt(7);
    writer.Text("a");
    Bytes bytes = writer.Take();
    // Breaks the integer's size code and leaves the text behind it whole, so the empty read below
    // comes from the earlier failure.
    bytes[0] = 0x07;
    WireReader reader(bytes);
    reader.PackedInt();
    EXPECT_EQ(reader.Text(), std::nullopt);
    EXPECT_TRUE(reader.Failed());
    EXPECT_FALSE(reader.Done());
}

}  // namespace
}  // namespace engine::net
