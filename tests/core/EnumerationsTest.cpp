/*
 * Guards the enumerations whose names and numbers leave the program. One test sends each value
 * through its name and back and tries texts that must be refused; the other pins chosen numbers to
 * their values and tries the numbers just outside the range.
 */
#include <gtest/gtest.h>

#include "core/BuildThing.h"
#include "core/GameEnums.h"
#include "core/Wuping.h"

namespace {

// Two values that shared a name would fail here, since parsing can give back only one of them.
template <class E>
void ExpectNamesRoundTrip() {
    for (const E value : engine::EnumValues<E>()) {
        EXPECT_EQ(engine::ParseEnum<E>(engine::NameOf(value)), value) << engine::NameOf(value);
    }
}

TEST(Enumerations, StoredNamesReadBackExactly) {
    ExpectNamesRoundTrip<Wuping>();
    ExpectNamesRoundTrip<BuildThing>();
    ExpectNamesRoundTrip<HideTask>();
    ExpectNamesRoundTrip<TaskType>();

    EXPECT_EQ(engine::ParseEnum<Wuping>("DieBeer"), Wuping::DieBeer);
    EXPECT_EQ(engine::ParseEnum<BuildThing>("Barrior"), BuildThing::Barrior);
    // Near misses: nothing, wrong case, a trailing blank, a number. Parsing neither trims nor
    // folds case.
    for (const char* text : {"", "fire", "Fire ", "0", "campfire"}) {
        EXPECT_FALSE(engine::ParseEnum<BuildThing>(text)) << text;
    }
}

// Saves and partners hold these numbers, so a value put in the middle of a list would corrupt them.
TEST(Enumerations, SentNumbersStayWhereTheyAre) {
    // Pins at several depths show where a list moved: a value inserted between 241 and 415 leaves
    // None in place but shifts Barrior.
    EXPECT_EQ(engine::EnumFromNumber<Wuping>(0), Wuping::BigLeaf);
    EXPECT_EQ(engine::EnumFromNumber<Wuping>(241), Wuping::None);
    EXPECT_EQ(engine::EnumFromNumber<Wuping>(415), Wuping::Barrior);
    EXPECT_EQ(engine::EnumFromNumber<HideTask>(23), HideTask::OldManAgain);
    EXPECT_EQ(engine::EnumFromNumber<Animals>(28), Animals::Emo);
    EXPECT_EQ(engine::EnumFromNumber<OnlineActionType>(16), OnlineActionType::ToEndFishing);
    EXPECT_EQ(engine::EnumFromNumber<PeopleMode>(1), PeopleMode::Man);

    EXPECT_FALSE(engine::EnumFromNumber<Wuping>(-1));
    // The count is one past the last valid number.
    EXPECT_FALSE(engine::EnumFromNumber<Wuping>(engine::EnumCount<Wuping>()));
}

}  // namespace
