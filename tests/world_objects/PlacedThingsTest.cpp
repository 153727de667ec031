/*
 * Tests things that the player builds and places: their records, footprints, build menu, use, wear
 * and end. Most tests restore a thing from a compact record, let weather, days or frames pass, and
 * read the record or the bag again. Weather, day, bag and menu are singletons shared by all things
 * in a level, so a change made for one thing acts on the others too.
 */
#include "BuildingTest.h"
#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "engine/ui/Widget.h"
#include "level/WeatherManager.h"
#include "world_objects/build_menu/BuildList.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/building/BaseBoxWupi.h"
#include "world_objects/building/BoatWupi.h"
#include "world_objects/building/GuolvqiWupi.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/camp/StoreWupingManager.h"
#include "world_objects/fire/FireWupi.h"

namespace {

using PlacedThingsTest = BuildingTest;
using enum Wuping;

std::vector<PlaceSave> SavedRecords() {
    std::vector<PlaceSave> records;
    // A saved thing is expected to have a record; one without would throw here.
    for (const auto& thing : PlaceManager::instance->SavedThings()) records.push_back(thing->GetPlaceSave().value());
    return records;
}

// First compares each record with what the restored thing writes back, then the names of all
// builds and traps, and last the whole set across a real save and restart.
TEST_F(PlacedThingsTest, EveryKindComesBackFromASaveAsItWas) {
    EnterLevel();
    const std::pair<std::string_view, PlaceSave> cases[] = {
        {"Build/Yingdi1", Record("FishMeatFresh:3,FireWood:0")},
        {"Build/Fire", Record("-0.5,1")},
        {"Build/Guolvqi", Record("33")},
        {"Build/Barrior", Record("1", -7, 1, 1)},
        {"Build/ShanlanStone", Record("", -3, 1)},
        {"Build/SeaBoat", Record("", -9, 1, 1)},
        {"Build/DangerTrap", Record("DieWolf", -22, 1, 1)},
        {"Build/DangerTrap", Record("1", 1, 1)},
        {"Build/WannengTrap", Record("AngciFresh:2", 1, 1)},
        {"Trap/StoneTrap", Record("LaoshuObj:1", 1, 1, 1)},
        {"Box/BambooBox", Record("12.5", 0, 0, 1)},
    };
    for (const auto& [prefab, given] : cases) {
        PlaceSave written = Restore(prefab, given)->GetPlaceSave().value();
        // The given records hold neither name nor place: the thing writes its own name, and
        // Restore picks an x for a record that has none. Both are cleared so that the rest can be
        // compared.
        written.wpName.clear();
        written.x = 0;
        EXPECT_EQ(written, given) << prefab;
    }
    for (const auto& [thing, prefab] : Constants::builds) {
        if (thing == BuildThing::Fire) continue;
        // Cuts off "Prefab/", seven characters, because Restore puts it in front again.
        EXPECT_EQ(Restore(prefab.substr(7))->GetPlaceSave()->wpName, engine::NameOf(thing));
    }
    for (const auto& [item, prefab] : Constants::traps) {
        EXPECT_EQ(Restore(prefab.substr(7))->GetPlaceSave()->wpName, engine::NameOf(item));
    }

    Frames(2);
    const std::vector<PlaceSave> before = SavedRecords();
    Save();
    Restart();
    EXPECT_THAT(SavedRecords(), testing::UnorderedElementsAreArray(before));
}

TEST_F(PlacedThingsTest, GarbledTextsChangeNothing) {
    EnterLevel();
    for (const auto prefab : {"Build/Fire", "Build/Guolvqi", "Build/Barrior", "Build/SeaBoat", "Build/DangerTrap",
                              "Trap/StoneTrap", "Box/ShupiBox"}) {
        const auto thing = Restore(prefab);
        const auto before = thing->GetPlaceSave();
        // The texts mix empty and separator-only input, missing or non-finite coordinates, an
        // unknown kind, a negative count and one too large for a 32-bit int. Each goes to each
        // kind, so a command meant for one must not disturb another either.
        for (const auto text : {"", "nan", "|", "x|1", "PutDown|3", "PutDown|inf,1", "StartMoveBoat|1;2", "Nessie:2",
                                "LaoshuObj:-1", "LaoshuObj:99999999999"}) {
            thing->ChangeYingdiThings(text);
            EXPECT_EQ(thing->GetPlaceSave(), before) << prefab << " " << text;
        }
    }
    const auto camp = Restore("Build/Yingdi2", Record("FireWood:2,Nessie:3,:1,Shiban:x,BigLeaf:-4,Tengtiao:1"));
    // A bad entry is dropped alone: unknown, nameless, non-numeric and negative ones go, while the
    // sound ones before and after them stay.
    EXPECT_EQ(camp->GetPlaceSave()->saveData, "FireWood:2,Tengtiao:1");
}

TEST_F(PlacedThingsTest, FootprintsTellLandFromWaterAndForgetWhatHasGone) {
    EnterLevel();
    // Tries a template at a place and takes it away again. The two frames let the footprint notice
    // what lies under it, and NotToPut clears the ghost so that it does not stand in the way of
    // the next try.
    const auto fits = [this](std::string_view prefab, engine::Vec3 pos) {
        const auto ghost = engine::InstantiateAt("Prefab/" + std::string(prefab), pos)->Get<BaseWupi>();
        ghost->ReadyToPut();
        Frames(2);
        const bool result = ghost->CheckIfCanPut();
        ghost->NotToPut();
        return result;
    };
    const engine::Vec3 meadow{0, 0, -17};
    EXPECT_TRUE(fits("Build/Fire", meadow));
    EXPECT_FALSE(fits("Build/Fire", kPond));
    EXPECT_TRUE(fits("Trap/SmallWaterTrap", kPond));
    EXPECT_FALSE(fits("Trap/SmallWaterTrap", meadow));
    // Water alone is not enough for this trap: the pond that takes the small water trap refuses
    // it.
    EXPECT_FALSE(fits("Trap/SharkTrap", kPond));

    const auto camp = Restore("Build/Yingdi1", At({0.1f, 0, -17}));
    // The camp stands 0.1 from the spot, so the fire's footprint overlaps it. Once the camp is
    // destroyed the same spot must be free again, without a stale contact left behind.
    EXPECT_FALSE(fits("Build/Fire", meadow));
    camp->DestroyOnlineYingdi();
    EXPECT_TRUE(fits("Build/Fire", meadow));

    // A log may not hide another, but a fire may be laid over the logs that it takes.
    engine::InstantiateAt("Prefab/Tree/FloorTree1", meadow);
    Frames();
    EXPECT_FALSE(fits("Tree/FloorTree1", meadow + engine::Vec3(0.5f, 0, 0.3f)));
    EXPECT_TRUE(fits("Tree/FloorTree1", meadow + engine::Vec3(0, 0, 1)));
    EXPECT_TRUE(fits("Build/Fire", meadow));
}

TEST_F(PlacedThingsTest, EveryRecipeHasOneCardInTheMenu) {
    EnterLevel();
    BuildManager& menu = *BuildManager::instance;
    menu.SetSomeBuildHide(BuildUtil::ListBuildIds());
    // Each list is opened once before counting, so that the total covers them all.
    for (int list = 1; list <= BuildManager::kListCount; ++list) menu.ShowBoxList(list);
    size_t cards = 0;
    for (const auto& list : menu.Owner().GetAllInChildren<BuildList>()) cards += list->cards.size();
    // The torch's fire is in no list, and the two lobster dishes belong to another level.
    EXPECT_EQ(cards, BuildUtil::ListBuildIds().size() - 3);

    menu.ShowBuildDetail(0);
    ASSERT_TRUE(menu.isOpen);
    menu.ShowBoxList(2);
    // Changing the list closes the recipe that was open.
    EXPECT_FALSE(menu.isOpen);
}

/// The box of his figure on the screen, in canvas units: that of the pictures of his body, head and pack, which are
/// drawn on one sheet as large as the whole figure.
engine::Rect FigureOnTheScreen(const engine::Object& him) {
    const engine::View view = engine::Camera::Main()->CurrentView();
    std::optional<engine::Rect> figure;
    for (const auto& picture : him.GetAllInChildren<engine::SpriteRenderer>()) {
        const std::string_view part = picture->Owner().name.Text();
        // Other pictures under the player would stretch the box beyond his figure.
        if (part != "body" && part != "head" && part != "pack") continue;
        const engine::Rect area = picture->Area();
        // Grows the box to enclose each further picture; the first one starts it.
        figure = figure ? engine::Rect{glm::min(figure->min, area.min), glm::max(figure->max, area.max)} : area;
    }
    // This is where the world's origin falls on the screen: the view's centre, less the eye's
    // flattened position times the scale. Adding a scaled point to it gives that point's place on
    // the screen.
    const engine::Vec2 middle = view.area.Center() - view.Flatten(view.eye) * view.scale;
    return {middle + figure.value().min * view.scale, middle + figure.value().max * view.scale};
}

// He stands in the middle of the screen, and the bag's button in its corner: from 4:3 to 21:9 each list leaves both
// free, and so do the tabs over it.
TEST_F(PlacedThingsTest, TheBuildListsCoverNeitherHimNorTheBagsButtonFrom4By3To21By9) {
    const auto area = [](std::string_view name) {
        return engine::Scenes::Find(name)->Get<engine::Widget>()->ScreenRect();
    };
    // The sizes are 4:3, 16:9 and two of about 2.37, the widest shape at different resolutions.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1920, 810}, {2560, 1080}}) {
        SCOPED_TRACE(width);
        screen.width = width, screen.height = height;
        // The old game is dropped so that the level and its interface are built for the new size.
        game.reset();
        EnterLevel();
        Seconds(5);  // The view settles on him.
        const engine::Rect him = FigureOnTheScreen(Player().Owner()), bag = area("PackageBtn");
        // An empty or tiny box would overlap nothing and let the checks below pass without
        // meaning.
        ASSERT_GT(him.Size().y, 50);
        // The names stand in the order of the list numbers, which start at 1, so a new list needs
        // its name here at the matching place.
        constexpr std::string_view kLists[] = {"Camp", "Tools", "Traps", "Supplies", "Dishes", "Clothes", "Works"};
        for (int list = 1; list <= BuildManager::kListCount; ++list) {
            BuildManager::instance->ShowBoxList(list);
            Frames();
            for (const std::string& name : {"AllLists/" + std::string(kLists[list - 1]), std::string("BoxMune")}) {
                ASSERT_TRUE(engine::Scenes::Find(name)->IsActive()) << name;
                EXPECT_FALSE(area(name).Overlaps(him)) << name;
                EXPECT_FALSE(area(name).Overlaps(bag)) << name;
            }
        }
    }
}

TEST_F(PlacedThingsTest, AKnifeIsRemadeOnlyOnceItIsWorn) {
    EnterLevel();
    Bag().AddHandThing(SharpStone, 1);
    Bag().AddHandThing(Shiban, 1);
    // 25 is the highest durability at which the knife is remade. At 26 the stone stays in the bag,
    // though the recipe closes in both cases.
    for (const auto& [durability, stonesLeft] : {std::pair{26, 1}, {25, 0}}) {
        Tools().knife->SetSaveDataEnable(durability);
        BuildManager::instance->ShowBuildDetail(10);
        BuildManager::instance->StartBuild();
        EXPECT_EQ(Held(SharpStone), stonesLeft);
        EXPECT_FALSE(BuildManager::instance->isOpen);
    }
}

TEST_F(PlacedThingsTest, AFireBurnsFasterInRainTakesWoodAndLeavesTheSave) {
    EnterLevel();
    // Both fires start with the same fuel and differ only in the second field, the shelter, so
    // their different sizes after two seconds come from the rain alone.
    const auto open = Restore<FireWupi>("Build/Fire", Record("205,0"));
    const auto sheltered = Restore<FireWupi>("Build/Fire", Record("205,1"));
    WeatherManager::instance->level = 3;
    Seconds(2);
    EXPECT_EQ(open->fireScale, FireWupi::kSmall);
    EXPECT_EQ(sheltered->fireScale, FireWupi::kMiddle);

    Bag().AddHandThing(FireWood, 3);
    open->ToBigFire();
    EXPECT_EQ(open->lifeTime, 300);
    open->ToBigFire();
    open->ToBigFire();
    // The two feedings after the first add 140 between them.
    EXPECT_EQ(open->lifeTime, 440);
    EXPECT_EQ(Held(FireWood), 1);

    open->FastPlayFire(1000);
    // Skipping ahead by 1000 stops at 30 instead of putting the fire out; the remainder burns away
    // in the frames that follow.
    EXPECT_EQ(open->lifeTime, 30);
    Seconds(10.1f);
    // A burnt-out fire has no record at all, which is how it leaves the save.
    EXPECT_FALSE(open->GetPlaceSave());
    EXPECT_FALSE(Player().Around().Fire());
}

TEST_F(PlacedThingsTest, ACampIsFilledToTheBrimAndRaidedInOrder) {
    EnterLevel();
    // 3, 192 and 4 make 199, one short of the 200 that the camp holds.
    const auto camp = Restore<BaseYingdiWupi>("Build/Yingdi1", Record("FishMeatFresh:3,BigLeaf:192,BigMeatFresh:4"));
    // Tops the bag up to exactly five, whatever the player starts with. One of them takes the last
    // free unit, and the Tengtiao stays in the bag.
    Bag().AddHandThing(Shiban, 5 - Held(Shiban));
    Bag().AddHandThing(Tengtiao, 3);
    camp->ClickToStore();
    StoreWupingManager::instance->StoreAllThings(Bag().Contents().Counts());
    EXPECT_EQ(camp->storeNum, 200);
    EXPECT_EQ(Held(Shiban), 4);
    EXPECT_EQ(Held(Tengtiao), 3);
    EXPECT_FALSE(StoreWupingManager::instance->StoreSomeThing(Tengtiao));

    const WupingCounts wanted{{FishMeatFresh, 1}, {BigMeatFresh, 1}};
    std::string losses;
    // The raid asks for 5 and takes the 3 fish, then 2 of the meat, so nothing is left unmet. The
    // second finds only 2 meat and returns the missing 3. Seven units are gone: 200 becomes 193.
    EXPECT_EQ(camp->LoseWupingByAnimalAttack(5, wanted, losses), 0);
    EXPECT_THAT(losses, testing::MatchesRegex(R"( .+\(3\) .+\(2\))"));
    EXPECT_EQ(camp->LoseWupingByAnimalAttack(5, wanted, losses), 3);
    EXPECT_EQ(camp->storeNum, 193);
}

TEST_F(PlacedThingsTest, TheFamilyLeavesTheEmptyContainerOfADrink) {
    EnterLevel();
    const auto camp = Restore<BaseYingdiWupi>("Build/YingdiFamily", Record("BambooBoxWithWater:1"));
    EXPECT_FALSE(camp->SefraAutoEatShiwu(FamilyMember::Sefra));
    EXPECT_TRUE(camp->SefraAutoEatWater(FamilyMember::Sefra));
    // The used-up drink stays listed with 0, and the empty container takes up its unit, so
    // storeNum is still 1.
    EXPECT_EQ(camp->GetPlaceSave()->saveData, "BambooBoxWithWater:0,BambooBox:1");
    EXPECT_EQ(camp->storeNum, 1);
}

TEST_F(PlacedThingsTest, FencesBreakTheDayAfterTheirLast) {
    EnterLevel();
    const std::tuple<std::string_view, std::string, int> cases[] = {
        {"Build/Barrior", "0", 56}, {"Build/Barrior", "1", 71}, {"Build/ShanlanWood", "", 66}};
    for (const auto& [prefab, reinforced, day] : cases) {
        // The day is set before the fence exists, so each case starts on the last day on which its
        // fence holds.
        GoToDay(day - 1);
        const auto fence = Restore(prefab, Record(reinforced, 10, 10));
        Frames(2);
        EXPECT_EQ(fence->GetPlaceSave()->isEnd, 0) << prefab;
        GoToDay(day);
        EXPECT_EQ(fence->GetPlaceSave()->isEnd, 1) << prefab;
    }
}

TEST_F(PlacedThingsTest, AContainerFillsInRainAndDriesOut) {
    EnterLevel();
    const auto box = Restore<BaseBoxWupi>("Box/BambooBox", Record("7"));
    WeatherManager::instance->level = 3;
    Seconds(10.1f);
    // The name in the record follows the contents, so a box that has filled up is saved as another
    // item.
    EXPECT_EQ(box->GetPlaceSave()->wpName, "BambooBoxWithWater");
    WeatherManager::instance->level = 1;
    Seconds(10.1f);
    box->GetBoxUp();
    // After drying, the box comes back as the empty kind, and picking it up removes it from the
    // save.
    EXPECT_EQ(Held(BambooBox), 1);
    EXPECT_TRUE(PlaceManager::instance->SavedThings().empty());
}

TEST_F(PlacedThingsTest, AFilterBreaksAfterItsLastUseAndIsThenForgotten) {
    EnterLevel();
    const auto filter =
        Restore<GuolvqiWupi>("Build/Guolvqi", At(Player().Position() + engine::Vec3(1, 0, 0), Record("32")));
    Frames(3);
    ASSERT_EQ(Player().Around().Filter(), filter);
    // The filter still has a use left, so taking it apart yields nothing. The same call gives two
    // ZhuziTree once the use below has worn it out.
    filter->HuishouGuolvqi();
    filter->SetFire(true);
    filter->SetFire(false);
    EXPECT_EQ(Held(ZhuziTree), 0);
    filter->HuishouGuolvqi();
    Frames();
    EXPECT_EQ(Held(ZhuziTree), 2);
    EXPECT_FALSE(Player().Around().Filter());
}

TEST_F(PlacedThingsTest, ABoatIsBoardedSailsWithTheWindAndIsWreckedByBites) {
    EnterLevel();
    GoToDay(3);
    const auto boat = Restore<BoatWupi>("Build/SeaBoat", At(kPond, Record("", -35, 3)));
    // The player first stands beside the boat and then steps onto its place, with frames after
    // each move so that the approach and the boarding are both noticed.
    Player().Owner().SetPosition(kPond + engine::Vec3(1.9f, 0, 0));
    Frames(3);
    Player().Owner().SetPosition(kPond);
    Frames(3);
    ASSERT_TRUE(Player().Water().IsAboard());

    boat->OpenFang();
    Seconds(1);
    // The open sail carries the boat about 1.25 units west in one second.
    EXPECT_NEAR(boat->Position().x, kPond.x - 1.25f, 0.1f);

    boat->BeHurtByAnimal(1);
    EXPECT_TRUE(Player().Water().IsAboard());
    // Damage adds up: 1 leaves the boat afloat, and 2 more wreck it and put the player off.
    boat->BeHurtByAnimal(2);
    EXPECT_FALSE(Player().Water().IsAboard());
    EXPECT_EQ(boat->GetPlaceSave()->isEnd, 1);
}

}  // namespace
