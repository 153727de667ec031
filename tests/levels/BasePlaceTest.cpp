/*
 * Tests how a BasePlace reads placement lines and bird paths from text files, for a level number
 * whose files are there only once a test writes them. The fixture registers a temporary asset
 * folder, Write fills its GameData subfolder, and a BasePlace built on the fixture's tables then
 * looks the files up by level number.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/assets/AssetFiles.h"
#include "level/BasePlace.h"
#include "support/TempFolder.h"

namespace {

class BasePlaceTest : public testing::Test {
protected:
    static constexpr int kUnshippedLevel = 99;

    BasePlaceTest() {
        std::filesystem::create_directory(assets.Path() / "GameData");
        engine::AssetFiles::SetExtraFolders({assets.Path()});
        tables.birdPoints[1].fill({5, 5, 5});
    }
    // The folder list is static and outlives the fixture. This body runs before assets is
    // destroyed, so no later test searches a deleted folder.
    ~BasePlaceTest() override { engine::AssetFiles::SetExtraFolders({}); }

    void Write(std::string_view file, std::string_view text) const {
        std::ofstream(assets.Path() / "GameData" / file) << text;
    }

    TempFolder assets;
    PlaceTables tables;
};

TEST_F(BasePlaceTest, PlacementLinesAreKeptFromTheFirstReadThatSucceeds) {
    const BasePlace place(kUnshippedLevel, tables);
    EXPECT_ANY_THROW(place.ListNewObjDatas());
    Write("GameDataPlace99.txt", "53,1,2,0,3");
    EXPECT_THAT(place.ListNewObjDatas().Lines(), testing::ElementsAre("53,1,2,0,3"));
    Write("GameDataPlace99.txt", "changed");
    EXPECT_THAT(place.ListNewObjDatas().Lines(), testing::ElementsAre("53,1,2,0,3"));
}

TEST_F(BasePlaceTest, TheMapAddsBirdPathsButReplacesNone) {
    EXPECT_EQ(BasePlace(kUnshippedLevel, tables).ListBirdPoints().size(), 1u);

    // A path is its number and four points of x, y and z. Path 1 clashes with the table's and
    // loses; path 2 ends in a carriage return, which must not spoil the 12.
    Write("BirdPathsPlace99.txt", "1,0,0,0,0,0,0,0,0,0,0,0,0\n2,1,2,3,4,5,6,7,8,9,-10,11.5,12\r\n");
    const BasePlace place(kUnshippedLevel, tables);
    EXPECT_EQ(place.ListBirdPoints().at(1).front(), engine::Vec3(5, 5, 5));
    EXPECT_EQ(place.ListBirdPoints().at(2).front(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(place.ListBirdPoints().at(2).back(), engine::Vec3(-10, 11.5f, 12));
}

TEST_F(BasePlaceTest, ABrokenBirdPathIsAnError) {
    for (const std::string_view line : {"2,1,2,3", "2,1,2,3,4,5,6,7,8,9,10,11,x"}) {
        Write("BirdPathsPlace99.txt", line);
        EXPECT_THROW(BasePlace(kUnshippedLevel, tables).ListBirdPoints(), std::runtime_error) << line;
    }
}

}  // namespace
