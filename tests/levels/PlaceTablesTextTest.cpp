/*
 * Writes the tables of the levels out as text and compares the result line by line with a
 * checked-in copy. Overloads of Text turn values, lists and maps into strings, the one for
 * PlaceTables puts a level together from them under field names, and AllPlaces joins the levels.
 * Any change to the format of an overload therefore changes the stored text too, and the file has
 * to be written again.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "levels/Places.h"

namespace {

using engine::NameOf;

/// Every table of every level, written out in the order the game walks it. The checked-in copy was written from the
/// tables as they stood before the levels were built from shared parts, so that moving a row between a level and a
/// shared table cannot change what a level holds. A new level adds its part with VELUNDER_WRITE_PLACES=1.
constexpr const char* kTextFile = "tests/levels/PlaceTables.txt";

std::string Text(int value) {
    return fmt::format("{}", value);
}
std::string Text(float value) {
    return fmt::format("{}", value);
}
std::string Text(std::string_view value) {
    return std::string(value);
}
std::string Text(engine::Vec3 value) {
    return fmt::format("({} {} {})", value.x, value.y, value.z);
}
std::string Text(engine::Color value) {
    return fmt::format("({} {} {} {})", value.r, value.g, value.b, value.a);
}
std::string Text(const Zone& zone) {
    return fmt::format("[{} {} {} {}]", zone.minX, zone.maxX, zone.minZ, zone.maxZ);
}
std::string Text(const TaskTarget& target) {
    return fmt::format("{}x{}", target.amount, target.difficulty);
}

template <engine::NamedEnum E>
std::string Text(E value) {
    return std::string(NameOf(value));
}

std::string Text(const ChanceTable& map) {
    std::string text;
    // Entries share one line as key=value with a space between them, in the table's own order, so
    // a reordered table shows up as a difference.
    for (const auto& [key, value] : map) text += (text.empty() ? "" : " ") + Text(key) + "=" + Text(value);
    return text;
}

// Declared before the vector overload because a template finds only the overloads declared ahead
// of it, apart from those in its arguments' own namespaces. Without this line a vector of arrays
// could not be written.
template <class T, std::size_t N>
std::string Text(const std::array<T, N>& values);

template <class T>
std::string Text(const std::vector<T>& values) {
    std::string text;
    for (const T& value : values) text += (text.empty() ? "" : " ") + Text(value);
    return text;
}

template <class T, std::size_t N>
std::string Text(const std::array<T, N>& values) {
    return Text(std::vector<T>(values.begin(), values.end()));
}

template <class Key, class Value>
std::string Text(const tsl::ordered_map<Key, Value>& map) {
    std::string text;
    // Entries start on a new line, so a difference in a large map is reported by its own row.
    for (const auto& [key, value] : map) text += fmt::format("\n    {}: {}", Text(key), Text(value));
    return text;
}

std::string Text(const PlaceTables& place) {
    std::ostringstream out;
    const auto line = [&](std::string_view name, const auto& value) {
        const std::string text = Text(value);
        // An empty value, or a map that begins with a line break, gets no space after the colon,
        // which keeps trailing spaces out of the stored file.
        out << "  " << name << ':' << (text.empty() || text.starts_with('\n') ? "" : " ") << text << '\n';
    };
    line("dayTime", std::vector{place.dayTime.day, place.dayTime.dusk, place.dayTime.night});
    line("healthCut", std::vector{place.healthCut.rain, place.healthCut.night});
    line("rain", std::vector{place.rain.heavy, place.rain.medium, place.rain.light});
    line("yujiDay", place.yujiDay);
    line("sceneSound", place.sceneSound);
    line("peoplePos", place.peoplePos);
    line("cameraColor", place.cameraColor);
    line("buildMenu", place.buildMenu);
    line("baoxiangList", place.baoxiangList);
    line("couldFindWhereWuping", place.couldFindWhereWuping);
    line("taskCanGet", place.taskCanGet);
    line("taskCanCook", place.taskCanCook);
    line("taskCanEat", place.taskCanEat);
    line("taskCanBuild", place.taskCanBuild);
    line("taskCanToolStoneCatch", place.taskCanToolStoneCatch);
    line("taskCanToolZhuchaCatch", place.taskCanToolZhuchaCatch);
    line("taskCanToolBaozhuCatch", place.taskCanToolBaozhuCatch);
    line("taskCanToolGongCatch", place.taskCanToolGongCatch);
    line("taskCanTrapCatch", place.taskCanTrapCatch);
    line("taskCanFight", place.taskCanFight);
    line("otherTasks", place.otherTasks);
    line("trapZones", place.trapZones);
    line("animalZones", place.animalZones);
    line("trapCatches", place.trapCatches);
    line("catchChances", place.catchChances);
    line("seedChances", place.seedChances);
    line("fishing", place.fishing);
    line("birdPoints", place.birdPoints);
    line("familyHidePoints", place.familyHidePoints);
    return out.str();
}

std::string AllPlaces() {
    std::string text;
    for (std::size_t index = 0; index < kPlaces.size(); ++index) {
        // The array counts from 0 and levels from 1, so index 0 is written as level 1. The entry
        // is a function, called here to build the tables.
        text += fmt::format("level {}\n{}", index + 1, Text(kPlaces[index]()));
    }
    return text;
}

TEST(PlaceTablesTextTest, EveryLevelHoldsWhatItHeldBefore) {
    const std::string text = AllPlaces();
    // The temporary stream is closed at the end of this statement, so the new text is on disk
    // before it is read back below, and a writing run compares the file with itself. The path is
    // relative, so the test must run from the folder that holds tests.
    if (std::getenv("VELUNDER_WRITE_PLACES")) std::ofstream(kTextFile) << text;

    std::ifstream file(kTextFile);
    ASSERT_TRUE(file) << kTextFile;
    std::stringstream stored;
    stored << file.rdbuf();
    std::istringstream have(text), want(stored.str());
    std::string haveLine, wantLine;
    // Walks the stored lines and stops at the first mismatch, since one inserted row would make
    // those after it differ as well. Extra lines at the end of the new text are caught after the
    // loop.
    for (int number = 1; std::getline(want, wantLine); ++number) {
        ASSERT_TRUE(std::getline(have, haveLine)) << "ends before line " << number << ": " << wantLine;
        ASSERT_EQ(haveLine, wantLine) << "line " << number;
    }
    EXPECT_FALSE(std::getline(have, haveLine)) << "more than the stored text: " << haveLine;
}

}  // namespace
