/*
 * Checks how a place list is cut into lines, parsed into objects and refused when it holds none.
 * PlaceLines numbers the lines from 0 and ParsePlaceLines builds each tag from that number, while
 * the messages of CheckPlaceLines count from 1.
 */
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/AssetFiles.h"
#include "persistence/GameDataFileUtil.h"
#include "support/TempFolder.h"

namespace {

TEST(GameDataFileUtil, SkippedLinesStillCountTowardTags) {
    const TempFolder folder;
    std::ofstream(folder.Path() / "Objects.txt") << "\n53,1,10.5,0\n53,1,x,0,0\n53,1,10.5,0,-3.25\r\n7,-1,0,0,1,note\n";
    engine::AssetFiles::SetExtraFolders({folder.Path()});
    const GameDataFileUtil::PlaceLines lines = GameDataFileUtil::ReadPlaceDataFile("Objects");
    engine::AssetFiles::SetExtraFolders({});

    std::vector<std::string> seen;
    lines.ForEach([&](std::string_view line, size_t index) { seen.push_back(fmt::format("{}:{}", index, line)); });
    EXPECT_THAT(seen, testing::ElementsAre("0:", "1:53,1,10.5,0", "2:53,1,x,0,0", "3:53,1,10.5,0,-3.25\r",
                                           "4:7,-1,0,0,1,note", "5:"));
    // The tag comes from the line's index, not from its rank among the parsed objects, so the
    // first object is tag_3.
    EXPECT_THAT(GameDataFileUtil::ParsePlaceLines(lines),
                testing::ElementsAre(PlaceParam{"tag_3", 53, "", {10.5f, 0, -3.25f}, 1},
                                     PlaceParam{"tag_4", 7, "", {0, 0, 1}, -1}));
}

TEST(GameDataFileUtil, AMissingResourceIsNamed) {
    EXPECT_THAT([] { GameDataFileUtil::ReadPlaceDataFile("GameData/GameDataPlace99"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("GameDataPlace99")));
}

TEST(GameDataFileUtil, AListOfNoObjectIsRefusedAndSkippedLinesAreNamed) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the text, and the split after \x7f stops the E from
    // being read as another hex digit.
    for (const std::string& text : {""s, "\n\n"s,
                                    "\x7f"
                                    "ELF\0\x02\x01,\n\0\0"s,
                                    "rubbish\n1,2,3\n"s}) {
        const GameDataFileUtil::PlaceLines lines(text);
        EXPECT_THAT([&] { GameDataFileUtil::CheckPlaceLines(lines, "GameData/GameDataPlace1"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("GameDataPlace1 lists no object")));
    }
    testing::internal::CaptureStderr();
    GameDataFileUtil::CheckPlaceLines(GameDataFileUtil::PlaceLines("53,1,0,0,0\n\n53,1,x,0,0"), "Map");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Map:3: skipped, as it is not five numbers\n");
}

}  // namespace
