#include <gmock/gmock.h>

#include "core/records/OnlineClothes.h"

namespace {

// A kept character's clothes go to the partner's game as this text, which games of earlier releases read too.
TEST(OnlineClothes, AreKeptAsTheTextThatThePartnersGameReadsBack) {
    const OnlineClothes worn{
        .yupi = 3, .piyi = 22, .piyiWuping = Wuping::WolfPiyi, .shipin = 1, .hutui = 4, .shoe = 5, .douli = -1};
    const std::string text = ClothesJson(worn);
    EXPECT_EQ(text, R"({"yupi":3,"piyi":22,"piyiWuping":)" + std::to_string(static_cast<int>(Wuping::WolfPiyi)) +
                        R"(,"shipin":1,"hutui":4,"shoe":5,"douli":-1})");
    EXPECT_EQ(ClothesFromJson(text), worn);
}

TEST(OnlineClothes, AreNoneFromATextThatIsNotSuchARecord) {
    for (const std::string_view text :
         {"", "[]", "{", R"({"yupi":3})",
          R"({"yupi":3,"piyi":22,"piyiWuping":-5,"shipin":1,"hutui":4,"shoe":5,"douli":0})",
          R"({"yupi":"3","piyi":22,"piyiWuping":0,"shipin":1,"hutui":4,"shoe":5,"douli":0})"}) {
        EXPECT_EQ(ClothesFromJson(text), std::nullopt) << text;
    }
}

}  // namespace
