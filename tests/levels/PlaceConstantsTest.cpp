/*
 * Checks that the constant tables about kinds of placed objects agree with one another. The
 * template table is the base: a kind listed elsewhere must have an entry there, and kinds that can
 * be found or moved must also be in flushMap.
 */
#include <gmock/gmock.h>

#include "level/PlaceConstants.h"

namespace {

using namespace PlaceConstants;

TEST(PlaceConstantsTest, KindsAreMatchedExactly) {
    ASSERT_TRUE(prefabMap.contains(53));
    EXPECT_EQ(*prefabMap.Find(53), "Prefab/Grass/FireWood");
    // Kinds are floats used as keys. 53.5 lies beside the existing 53 and must still miss, so a
    // lookup neither rounds nor takes the nearest kind.
    for (const float kind : {-1.f, 48.f, 53.5f, 9999.f}) EXPECT_FALSE(prefabMap.contains(kind)) << kind;
}

TEST(PlaceConstantsTest, EveryKindNamedAnywhereHasATemplate) {
    for (const auto& list : {needSaveOldPos, birdBirth, alwaysShow, plantsThings, nituThings}) {
        for (const float kind : list) EXPECT_TRUE(prefabMap.contains(kind)) << kind;
    }
    for (const auto& [kind, marker] : mapTag) EXPECT_TRUE(prefabMap.contains(kind)) << kind;
    for (const auto& [kind, days] : flushMap) {
        EXPECT_TRUE(prefabMap.contains(kind)) << kind;
        EXPECT_TRUE(0 < days.min && days.min < days.max) << kind;
    }
}

// The finder and the moved-object records both work from the save, so their kinds must be stored in it.
TEST(PlaceConstantsTest, FindableAndMovableKindsAreSaved) {
    for (const auto& [item, kinds] : couldFindWuping) {
        for (const float kind : kinds) EXPECT_TRUE(flushMap.contains(kind)) << kind;
    }
    for (const float kind : needSaveOldPos) EXPECT_TRUE(flushMap.contains(kind)) << kind;
    for (const Wuping item : trainCouldFindWuping) EXPECT_TRUE(couldFindWuping.contains(item)) << engine::NameOf(item);
}

}  // namespace
