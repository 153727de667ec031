/*
 * Runs the level's days, lights, weather, water, maps and partners in a live game and checks what
 * the player would see or find saved. The tests reach the managers through their static instances,
 * so they do that only once EnterLevel has run. Map tests add markers under tags of their own, let
 * the map place them by a direct call or by passing time, and then compare rectangles. Where a
 * result must have been saved, the test restarts the game and reads it from the new level.
 */
#include <fmt/format.h>

#include "catalogue/BuildUtil.h"
#include "engine/render/Night.h"
#include "engine/ui/Element.h"
#include "level/DayManager.h"
#include "level/DituManager.h"
#include "level/ItemShowIcon.h"
#include "level/LevelFixture.h"
#include "level/MapManager.h"
#include "level/PlaceUtil.h"
#include "level/WeatherManager.h"
#include "persistence/PrefsUtil.h"
#include "player/controls/ActionManager.h"
#include "world_objects/BaseWupi.h"

namespace {

class WorldTest : public LevelFixture {
protected:
    static DayManager& Day() { return *DayManager::instance; }
    static WeatherManager& Weather() { return *WeatherManager::instance; }
    // The night is a layer over the picture, and its alpha is the darkness: 0 by day, 0.85 at
    // night.
    static float Darkness() { return engine::Scenes::Find("CameraRig/Night")->Get<engine::NightLayer>()->color.a; }

    // Only running lights on root objects are listed, so one that exists but is out adds no width.
    static std::vector<float> LightWidths() {
        std::vector<float> widths;
        for (const engine::Ref<engine::Object> root : engine::Scenes::Roots()) {
            const auto light = root->Get<engine::Light>();
            if (light && light->IsRunning()) widths.push_back(light->width);
        }
        return widths;
    }
};

TEST_F(WorldTest, ADayDarkensThroughDuskAndEndsInASave) {
    EnterLevel();
    // The element type is deduced from the first pair, which is therefore spelled out; the braced
    // ones convert to it.
    for (const auto& [phase, darkness] :
         {std::pair{DayPhase::Dusk, 0.45f}, {DayPhase::Night, 0.85f}, {DayPhase::Day, 0}}) {
        // A skip of 1000 does not spill over into later phases. It ends the current one and the
        // next starts at time 0, so three skips lead through dusk and night to the next day.
        Day().FastPlayDayTime(1000);
        Frames();
        EXPECT_EQ(Day().currentType, phase);
        EXPECT_EQ(Day().currentTime, 0);
        // The darkness is given time to reach the value of its phase before it is compared.
        Seconds(10);
        EXPECT_FLOAT_EQ(Darkness(), darkness);
    }
    // The test itself never saves, so day 2 can only come from the save made when the day ended.
    Restart();
    EXPECT_EQ(HealthManager::instance->dayNum, 2);
}

TEST_F(WorldTest, LightsKeepTheirSizeWhenRelitAndGoOutWithTheirTarget) {
    EnterLevel();
    const auto bearer = engine::Object::Create("Bearer");
    Day().BuildPeopleFirePoint(bearer, "torch", true);
    Day().RemovePeopleFirePoint("torch");
    EXPECT_THAT(LightWidths(), testing::IsEmpty());
    Day().BuildPeopleFirePoint(bearer, "torch", false);
    EXPECT_THAT(LightWidths(), testing::ElementsAre(10));

    // Nobody removes this light by its tag: it has to go out by itself once its bearer is gone.
    bearer->Destroy();
    Frames(3);
    EXPECT_THAT(LightWidths(), testing::IsEmpty());
    // The tag is used again for a plain fire of width 15; a width left over from the bearer's
    // light would show as 10.
    Day().BuildFirePoint(engine::Object::Create("Fire"), "torch");
    EXPECT_THAT(LightWidths(), testing::ElementsAre(15));
}

TEST_F(WorldTest, TheForecastComesTrueAndTheRainySeasonIsWetter) {
    // On day 1 a roll of 87 still gives 1 and 88 gives 2. The roll of 80 shows the season: it
    // gives 1 on days 30 and 36 but 3 on day 35.
    const struct {
        int day;
        double roll;
        float forecast;
    } changes[] = {{1, 87, 1},  {1, 88, 2},  {1, 92, 3},  {1, 97, 4}, {30, 80, 1},
                   {31, 61, 2}, {35, 80, 3}, {36, 80, 1}, {81, 86, 4}};
    EnterLevel();
    for (const auto& [day, roll, forecast] : changes) {
        // Read before ChangeWeather, which makes the forecast the current level and puts a new
        // one, from the scripted roll, in its place.
        const float foretold = Weather().nextLevel;
        SetDay(day);
        engine::Random::Script({roll});
        Weather().ChangeWeather();
        EXPECT_EQ(Weather().level, foretold);
        EXPECT_EQ(Weather().nextLevel, forecast) << "day " << day << ", roll " << roll;
    }
}

TEST_F(WorldTest, ThePlayerLeavesTheWaterOnlyWithTheLastArea) {
    WriteAsset("Prefab/Swamp.yaml",
               "{extends: Prefab/Base/SquareWater, with: {width: 4, depth: 4}, ZaozeEnter: {replaces: WaterEnter}}");
    EnterLevel();
    engine::InstantiateAt("Prefab/Swamp", {-8, 0, -24});
    const PeoplePlayer& player = *PeoplePlayer::instance;
    // Moves the player straight to x and gives the water areas three frames to notice that he came
    // or left.
    const auto wadeTo = [&](float x) {
        player.Owner().SetPosition({x, 0, -24});
        Frames(3);
        return player.Water().IsWading();
    };

    EXPECT_TRUE(wadeTo(-12));
    EXPECT_EQ(player.Water().GetWaterType(), WaterKind::Drinkable);
    // With a width of 4 around x -8, the swamp spans -10 to -6. At -9.5 the player is already in
    // it, so leaving the first water on the way to -7 must not end his wading.
    EXPECT_TRUE(wadeTo(-9.5f));
    EXPECT_TRUE(wadeTo(-7));
    EXPECT_EQ(player.Water().GetWaterType(), WaterKind::Swamp);
    EXPECT_FALSE(wadeTo(-3));
}

TEST_F(WorldTest, ThePlayerSwimsOnlyWhereTheOpenSeaLeavesTheCoast) {
    // The doubled braces come out of fmt as single ones, and the lone pair takes isOutSea. The
    // text is constexpr because fmt checks its format strings at compile time.
    constexpr std::string_view kSea =
        "{{extends: Prefab/Base/SquareWater, with: {{width: 4, depth: 4}}, "
        "SeaEnter: {{replaces: WaterEnter, isOutSea: {}}}}}";
    WriteAsset("Prefab/Coast.yaml", fmt::format(kSea, false));
    WriteAsset("Prefab/OpenSea.yaml", fmt::format(kSea, true));
    EnterLevel();
    engine::InstantiateAt("Prefab/Coast", {0, 0, 0});
    engine::InstantiateAt("Prefab/OpenSea", {3, 0, 0});
    const PeoplePlayer& player = *PeoplePlayer::instance;

    // The coast spans -2 to 2 and the open sea 1 to 5. At 1.5 the player is in both and the coast
    // wins, so he wades; at 4 only the open sea is left and he swims. The way back checks that
    // swimming ends as soon as he touches the coast again.
    const struct {
        float x;
        bool wet, swims;
    } way[] = {{0, true, false},    {1.5f, true, false}, {4, true, true},
               {1.5f, true, false}, {0, true, false},    {-4, false, false}};
    for (const auto& [x, wet, swims] : way) {
        player.Owner().SetPosition({x, 0, 0});
        Frames(3);
        EXPECT_EQ(std::pair(player.Water().IsWading(), player.Water().IsSwimming()), std::pair(wet, swims)) << x;
    }
    // The last step ended on dry ground, so this is the type kept from the water he left.
    EXPECT_EQ(player.Water().GetWaterType(), WaterKind::Undrinkable);
}

TEST_F(WorldTest, TheSmallMapStampsWhatLiesBeyondTheShownCells) {
    EnterLevel();
    // At the start the shown cells end at x 19, so the firewood at x 40 has no object of its own
    // and is listed as a stamp. What is shown already is not listed.
    std::vector<engine::Stamp> stamps = Place().ListStampsAround(kStart, {60, 20});
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_EQ(stamps[0].position, engine::Vec3(40, 0, -17));
    EXPECT_EQ(stamps[0].model->Get<BaseWupi>()->wpType, kFireWood);

    // With none of the template left to be seen, as in the middle of a large island, a hidden one of the pool models
    // it.
    for (const engine::Ref<engine::Object> root : engine::Scenes::Roots()) {
        const auto wupi = root->Get<BaseWupi>();
        if (wupi && wupi->wpType == kFireWood) wupi->BeHidden();
    }
    stamps = Place().ListStampsAround(kStart, {60, 20});
    ASSERT_EQ(stamps.size(), 1u);
    ASSERT_TRUE(stamps[0].model);
    EXPECT_EQ(stamps[0].model->Get<BaseWupi>()->wpType, kFireWood);
    EXPECT_FALSE(stamps[0].model->IsActive());
}

TEST_F(WorldTest, ACampsDistanceStaysInsideTheSmallMapOffEveryMarkerAndTheArrow) {
    using engine::Rect, engine::Vec2, engine::Vec3;
    // Camps, as offsets from the player: at the edges and corners of the map, just south of him, and one above another.
    const std::vector<std::vector<Vec3>> cases = {{{0, 0, 60}},   {{100, 0, 0}}, {{-100, 0, 50}},
                                                  {{30, 0, -40}}, {{3, 0, -8}},  {{20, 0, -8}, {20, 0, -3}}};
    EnterLevel();
    Seconds(3);
    MapManager& map = *MapManager::instance;
    const Vec3 player = PeoplePlayer::instance->Position();
    // Marker positions count from the middle of the small map, so the frame runs from minus half
    // its size to plus half, and the arrow's square lies around zero.
    const Vec2 half = engine::Scenes::Find("LittleMapMask/Frame")->Get<engine::Widget>()->Size() / 2.f;
    const Rect frame{-half, half}, arrow{Vec2(-6.5f), Vec2(6.5f)};
    for (const auto& camps : cases) {
        for (size_t i = 0; i < camps.size(); ++i) {
            map.BuildYingdiShowIcon(fmt::format("camp{}", i), player + camps[i]);
            map.ShowYingdiDistance(fmt::format("camp{}", i));
        }
        // The distances are placed only after all camps of the case are marked, since each has to
        // keep clear of the others' markers too.
        map.ReCountMapThingPos();
        for (size_t i = 0; i < camps.size(); ++i) {
            const ItemShowIcon& icon = *map.icons.at(fmt::format("camp{}", i));
            const auto label = icon.Owner().Find("DistanceText");
            // An empty text has hardly any size and would pass the overlap checks below without
            // being tested.
            ASSERT_FALSE(label->Get<engine::Text>()->text.empty());
            // The label's position is relative to its marker, so the marker's centre is added to
            // bring both into the map's coordinates.
            const Vec2 at = icon.MarkerRect().Center() + label->Get<engine::Widget>()->AnchoredPosition();
            const Vec2 size = label->Get<engine::Text>()->PreferredSize() / 2.f;
            const Rect spot{at - size, at + size};
            const auto where = ::testing::Message()
                               << "camp " << i << " of " << camps.size() << " at " << camps[i].x << ", " << camps[i].z;
            EXPECT_TRUE(frame.Contains(spot.min) && frame.Contains(spot.max)) << where;
            EXPECT_FALSE(spot.Overlaps(arrow)) << where;
            // This goes through all icons of the map, the camp's own marker included, and not just
            // those of the case.
            for (const auto& [tag, marker] : map.icons) {
                EXPECT_FALSE(spot.Overlaps(marker->MarkerRect())) << where << ", " << tag;
            }
        }
        // The next case uses the same tags, and a camp left from this one would stand in its way.
        for (size_t i = 0; i < camps.size(); ++i) map.RemoveShowIcon(fmt::format("camp{}", i));
    }
}

// A marker pinned to the small map's edge reaches past the picture, and is cut there rather than drawn over the rim.
TEST_F(WorldTest, TheMarkersAtTheSmallMapsEdgeAreCutAtItsFrame) {
    using engine::Vec3;
    EnterLevel();
    Seconds(3);
    MapManager& map = *MapManager::instance;
    const Vec3 player = PeoplePlayer::instance->Position();
    map.BuildYingdiShowIcon("east", player + Vec3(100, 0, 0));
    map.BuildYingdiShowIcon("north", player + Vec3(0, 0, 60));
    map.BuildNewItemShowIcon("corner", player + Vec3(-100, 0, -60), MapManager::kFound,
                             BuildUtil::GetWupingSprite(Wuping::BigLeaf));
    map.ReCountMapThingPos();
    Frames();
    const engine::Rect frame = engine::Scenes::Find("LittleMapMask/Frame")->Get<engine::Widget>()->ScreenRect();
    std::vector<engine::Element> elements;
    engine::Element::ListAll(elements);
    for (const std::string tag : {"east", "north", "corner"}) {
        const engine::Object* picture = map.icons.at(tag)->Owner().Find("IconImage").Get();
        // The search compares the object behind each drawn element with the icon's picture, so it
        // finds what is really drawn for the marker.
        const auto element = std::ranges::find(elements, picture, &engine::Element::object);
        ASSERT_NE(element, elements.end()) << tag;
        // Makes sure the case is a real one: a picture wholly inside the frame would need no
        // cutting.
        EXPECT_FALSE(frame.Contains(element->ScreenRect().min) && frame.Contains(element->ScreenRect().max))
            << tag << " is pinned to the edge, half outside";
        // The clip is read in the next line, so a marker without one has to stop the test here.
        ASSERT_TRUE(element->clip) << tag;
        EXPECT_TRUE(frame.Contains(element->clip->min) && frame.Contains(element->clip->max)) << tag;
    }
}

// A shore sets the marker of its sea every few units; camps are each marked however close they stand.
TEST_F(WorldTest, TheMarkersOfALongShoreLieNoneOverAnotherOnEitherMap) {
    using engine::Rect, engine::Vec3;
    EnterLevel();
    Seconds(3);
    MapManager& map = *MapManager::instance;
    const Vec3 player = PeoplePlayer::instance->Position();
    const engine::Sprite sea = BuildUtil::GetMapSprite(MapThing::Sea);
    // The marks stand 2 units apart, from 40 west of the player to 38 east, far closer than their
    // pictures allow, so some must be hidden.
    for (int i = 0; i < 40; ++i) {
        map.BuildNewItemShowIcon(fmt::format("sea{}", i), player + Vec3(i * 2 - 40, 0, 6), MapManager::kThing, sea);
    }
    map.BuildYingdiShowIcon("camp0", player + Vec3(0, 0, 6));
    map.BuildYingdiShowIcon("camp1", player + Vec3(0.5f, 0, 6));
    const auto shownSea = [&] {
        std::vector<Rect> shown;
        for (int i = 0; i < 40; ++i) {
            const ItemShowIcon& icon = *map.icons.at(fmt::format("sea{}", i));
            if (icon.Owner().IsActive()) shown.push_back(icon.MarkerRect());
        }
        return shown;
    };
    // The steps are taken from the first position, while the marks stay where they were set. As
    // 1.7 and 3.4 are no multiples of the spacing of 2, the marks lie differently around the
    // player each time.
    for (const float step : {0.f, 1.7f, 3.4f}) {
        PeoplePlayer::instance->Owner().SetPosition(player + Vec3(step, 0, 0));
        Seconds(1);
        const std::vector<Rect> shown = shownSea();
        // Hiding all the marks would also avoid overlaps, so a minimum has to remain.
        EXPECT_GE(shown.size(), 4u) << step;
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(shown[i].Overlaps(shown[j])) << step;
        }
        // The camps are half a unit apart and stand within the row of sea marks, yet neither may
        // be hidden for the other or for the sea.
        EXPECT_TRUE(map.icons.at("camp0")->Owner().IsActive() && map.icons.at("camp1")->Owner().IsActive());
    }

    DituManager::instance->TrueOpenDitu();
    Frames();
    std::vector<Rect> waves;
    for (const engine::Ref<engine::Object> icon : engine::Scenes::Find("IconParent")->Children()) {
        // Icons about to be destroyed are still among the children and would count as overlapping
        // their successors.
        if (icon->IsBeingDestroyed() || icon->Get<engine::Image>()->sprite != sea) continue;
        for (const Rect& other : waves) EXPECT_FALSE(other.Overlaps(icon->Get<engine::Widget>()->ScreenRect()));
        waves.push_back(icon->Get<engine::Widget>()->ScreenRect());
    }
    EXPECT_GE(waves.size(), 2u);
}

// The coasts of the real lands, walked along by night, while the map is hidden, and the rest of the night skipped: at
// dawn each wave mark of the sea is drawn once, not once for every place it was re-placed at in the dark.
TEST_F(WorldTest, AfterASkippedNightTheSmallMapDrawsEachWaveMarkOnce) {
    using engine::Rect, engine::Vec3;
    const engine::Sprite sea = BuildUtil::GetMapSprite(MapThing::Sea);
    // Looks the manager up on each call, because every land in the loop below enters a new level.
    const auto drawnWaves = [&] {
        std::vector<Rect> drawn;
        for (const auto& [tag, icon] : MapManager::instance->icons) {
            if (icon->Owner().IsActive() && icon->GetIconSprite() == sea) drawn.push_back(icon->MarkerRect());
        }
        return drawn;
    };
    // Counts pairs, not marks: three marks on one spot give 3, and 0 means that each lies free.
    const auto overlapping = [](const std::vector<Rect>& drawn) {
        int count = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            for (size_t j = i + 1; j < drawn.size(); ++j) count += drawn[i].Overlaps(drawn[j]);
        }
        return count;
    };
    // Norway, where it was seen, and the other lands whose seas are marked.
    for (const int level : {8, 3, 7, 10}) {
        // The land's own map, not that of the clearing.
        const std::string map = fmt::format("GameData/GameDataPlace{}.txt", level);
        std::filesystem::create_directories(assets.Path() / "GameData");
        // Without options copy_file fails if the target exists, so each land may stand in the list
        // only once.
        std::filesystem::copy_file("assets/" + map, assets.Path() / map);
        game.reset();
        EnterLevel(level);
        Seconds(3);
        const Vec3 start = PeoplePlayer::instance->Position();
        // The state by day is the measure for dawn. A land with no wave drawn, or with overlaps
        // already, would make the later checks worthless.
        const size_t byDay = drawnWaves().size();
        ASSERT_GE(byDay, 1u) << level;
        ASSERT_EQ(overlapping(drawnWaves()), 0) << level;

        Day().ReloadSaveData(DayPhase::Dusk, 0);
        // A skip of exactly one phase from the start of dusk leads into the night.
        Day().FastPlayDayTime(Day().PhaseLength());
        Frames(2);
        ASSERT_TRUE(Day().IfNight()) << level;
        // The walk ends at step 0, where it began, so that the number of marks at dawn can be
        // compared with that by day.
        for (const float step : {2.f, 4.f, 6.f, 8.f, 6.f, 4.f, 2.f, 0.f}) {
            GoTo(start + Vec3(step, 0, 0));
            Seconds(1);
        }
        ActionManager::instance->SureFastPlay();
        Frames(2);
        ASSERT_FALSE(Day().IfNight()) << level;
        ASSERT_EQ(HealthManager::instance->dayNum, 2) << level;
        const std::vector<Rect> atDawn = drawnWaves();
        EXPECT_EQ(overlapping(atDawn), 0) << level;
        EXPECT_EQ(atDawn.size(), byDay) << level;
    }
}

TEST_F(WorldTest, TheFinderMarksOnlyWhatIsStillThere) {
    EnterLevel();
    Gather("tag_0");
    MapManager::instance->ShowMyFindThing(Wuping::FireWood);
    // A reference to the live icons, so the checks further down see later changes without fetching
    // them again.
    const auto& icons = MapManager::instance->icons;
    EXPECT_FALSE(icons.contains("tag_0"));
    EXPECT_TRUE(icons.contains("tag_1"));
    // The finder's marks do not last: after 81 seconds the one for tag_1 is gone, though its
    // firewood was not taken.
    Seconds(81);
    EXPECT_FALSE(icons.contains("tag_1"));

    // By now the save counts it as back, but it is not shown again yet.
    SetDay(20);
    Save();
    MapManager::instance->ShowMyFindThing(Wuping::FireWood);
    EXPECT_FALSE(icons.contains("tag_0"));
}

TEST_F(WorldTest, FreeMapMinutesRunDownOnlyInPlay) {
    Launch();
    // Set after Launch and before EnterLevel, because entering already uses up one of the minutes:
    // 3 becomes 2.
    PrefsUtil::SetFreeMapTime(3);
    EnterLevel();
    EXPECT_EQ(PrefsUtil::GetFreeMapTime(), 2);
    // At scale 0 the game stands still, so 61 seconds cost nothing. At scale 1 the same 61 seconds
    // are just over a minute and cost one.
    engine::Time::SetScale(0);
    Seconds(61);
    EXPECT_EQ(PrefsUtil::GetFreeMapTime(), 2);
    engine::Time::SetScale(1);
    Seconds(61);
    EXPECT_EQ(PrefsUtil::GetFreeMapTime(), 1);
    // One minute is left, which is enough for the map to open.
    DituManager::instance->OpenDitu();
    EXPECT_TRUE(engine::Scenes::Find("DituBiankuang")->IsActive());
}

TEST_F(WorldTest, AFallenPartnerIsRevivedOnlyWhenTheBagHoldsEnough) {
    constexpr int kPartner = 7;
    EnterLevel();
    Place().KeepPartnerCharacter(kPartner, {.healthData = "4,30,0,50"});
    // The local player's own object stands in for the partner, whose kept data is found by the
    // number 7.
    PeoplePlayer& fallen = *PeoplePlayer::instance;
    fallen.Condition().SetCollapsed(true);
    Place().TryToHelpNpc(kPartner, fallen);
    EXPECT_TRUE(fallen.Condition().HasCollapsed());

    HandWupingManager::instance->AddHandThing(Wuping::Xiangjiao, 2);
    Place().TryToHelpNpc(kPartner, fallen);
    EXPECT_FALSE(fallen.Condition().HasCollapsed());
    // Two were put in and one is left, so the help cost a single one, and the failed attempt
    // before left no debt.
    EXPECT_EQ(Carried(Wuping::Xiangjiao), 1);
}

// A later map may empty lines, as the Nightmare's does where bamboo and grass were taken out of two houses. Every
// other line keeps its tag: a save made before still holds the gathered grass as gathered and the log and firewood as
// they were, and a partner who builds from the same files shows the scenery under the host's tags.
TEST_F(WorldTest, EmptiedMapLinesMoveNoTag) {
    constexpr float kGrass = 52, kScenery = 51;
    const auto map = [](bool emptied) {
        return fmt::format("53,1,-8,0,-17\n{}\n14,1,-18,0,-20\n{}\n53,1,-8,0,-14\n51,1,-14,0,-12\n",
                           emptied ? "" : "52,1,-15,0,-17", emptied ? "" : "50,1,-13,0,-13");
    };
    // Flattens the grid, which is sorted by x and z, into a list by tag, so that objects can be
    // compared wherever they stand.
    const auto byTag = [](const PlaceGrid& grid) {
        std::map<std::string, PlaceParam> objects;
        for (const auto& [x, column] : grid) {
            for (const auto& [z, cell] : column) {
                for (const PlaceParam& object : cell) objects[object.wpTag] = object;
            }
        }
        return objects;
    };
    // The keys come out in text order, which matches the number order as long as the tags have one
    // digit.
    const auto tags = [](const std::map<std::string, PlaceParam>& objects) {
        const auto keys = std::views::keys(objects);
        return std::vector<std::string>(keys.begin(), keys.end());
    };
    UseMap(map(false));
    EnterLevel();
    Place().AddChangeObj("tag_1", PlaceParam::kTaken, kGrass);
    Gather("tag_4");
    Save();

    UseMap(map(true));
    // The first visit reads a save made with the full map, the second one made with the emptied
    // map; both must give the same objects.
    for (int visit = 0; visit < 2; ++visit) {
        Restart();
        std::map<std::string, PlaceParam> hosts = byTag(Place().Grid());
        // tag_1 is still there, as taken, because the save holds it although its line is blank.
        // tag_3 has neither a line nor a saved change and is gone.
        EXPECT_THAT(tags(hosts), testing::ElementsAre("tag_0", "tag_1", "tag_2", "tag_4", "tag_5"));
        EXPECT_EQ(hosts["tag_1"].status, PlaceParam::kTaken);
        EXPECT_EQ(hosts["tag_4"].status, PlaceParam::kTaken);
        EXPECT_TRUE(IsPresent("tag_0") && IsPresent("tag_2") && IsPresent("tag_5"));
        EXPECT_EQ(Wupi("tag_2")->wpType, kLog);
        EXPECT_EQ(Wupi("tag_2")->Position(), engine::Vec3(-18, 0, -20));
        Save();
    }

    const std::map<std::string, PlaceParam> partners =
        byTag(PlaceUtil::BuildAllThingsOnlinePlayer2(*PlaceUtil::LoadPlaceData(1)));
    ASSERT_THAT(tags(partners), testing::ElementsAre("tag_5"));
    // Compares the whole record, not just the tag, so host and partner agree on everything about
    // the object.
    EXPECT_EQ(partners.at("tag_5"), byTag(Place().Grid()).at("tag_5"));
    EXPECT_EQ(partners.at("tag_5").wpType, kScenery);
}

}  // namespace
