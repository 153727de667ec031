/*
 * Checks that the data tables, the object templates and the drawn pictures agree with each other.
 * Tests that make objects enter a level first, then walk a table, instantiate what it names and
 * look at its buttons, item or pictures. The last two need no level: they rasterise sprites and
 * compare pixels. Most loops use non-fatal checks that name the path, so a single run reports each
 * bad entry and not just the first.
 */
#include <set>

#include "NatureTest.h"
#include "core/Constants.h"
#include "core/Layers.h"
#include "engine/assets/AssetFiles.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "engine/render/raster/SpriteData.h"
#include "level/BasePlant.h"
#include "level/PlaceConstants.h"
#include "world_objects/PictureReach.h"
#include "world_objects/farming/Soil.h"
#include "world_objects/gathering/BaseCaijiWupi.h"

namespace {

using Templates = NatureTest;
using enum Wuping;

// Find gives null for a kind that the map lacks, and the fallback spares the callers that check.
// Such a kind still lands in the set of NamedTemplates and is looked up there like the others.
std::string_view PathOf(float kind) {
    const std::string_view* path = PlaceConstants::prefabMap.Find(kind);
    return path ? *path : "";
}

/// What is built, set down, caught, found or grows back. Quests bring their own objects.
std::set<std::string_view> NamedTemplates() {
    // A set, because several tables may name the same path and it needs trying once. It holds
    // views into the tables' strings and copies none of them.
    std::set<std::string_view> paths;
    for (const auto& [thing, path] : Constants::builds) paths.insert(path);
    for (const auto* table : {&Constants::traps, &Constants::otherPuts, &Constants::waterPuts, &Constants::floorAnimal,
                              &Constants::seedPrefab}) {
        for (const auto& [item, path] : *table) paths.insert(path);
    }
    for (const auto& [item, kinds] : PlaceConstants::couldFindWuping) {
        for (const float kind : kinds) paths.insert(PathOf(kind));
    }
    for (const auto& [kind, days] : PlaceConstants::flushMap) paths.insert(PathOf(kind));
    for (const float kind : PlaceConstants::nituThings) paths.insert(PathOf(kind));
    // Done last, since the tables of finds and regrowth go in unfiltered and may name quest
    // objects as well.
    std::erase_if(paths, [](std::string_view path) { return path.starts_with("Prefab/HideTask/"); });
    return paths;
}

TEST_F(Templates, AllThatTheTablesNameExistWithTheirButtonsInReach) {
    EnterLevel();
    for (const std::string_view path : NamedTemplates()) {
        if (!engine::TemplateExists(path)) {
            ADD_FAILURE() << "no template '" << path << "'";
            continue;
        }
        const auto object = engine::Instantiate(path);
        // A tap goes to the button's grandparent, which in an animal's home is the animal.
        for (const auto& collider : object->GetAllInChildren<engine::Collider>()) {
            const engine::Object& button = collider->Owner();
            // Animals and things carry other colliders too, for touch or blocking; those on other
            // layers take no taps and may hang anywhere.
            if (button.layer != Layers::Button) continue;
            // A button sits in a group and the group in its handler, so two steps up must reach
            // the object itself. One level of nesting more or less, and the tap would go to the
            // wrong object.
            const auto handler = button.Parent()->Parent();
            EXPECT_TRUE(handler == object || (handler && handler->name == "Animal")) << path << ": " << button.name;
        }
        object->Destroy();
    }
}

/// The ground beneath the middle of what is drawn of a thing, or `below` further down the screen: where a player
/// stands who walks onto it, or whose back hides it.
std::optional<engine::Vec3> OnThePicture(const BaseWupi& thing, float below = 0) {
    std::optional<engine::Rect> drawn;
    for (const auto& picture : thing.Owner().GetAllInChildren<engine::SpriteRenderer>()) {
        // What lies flat or on the ground layer does not stand up on the screen. Counting it would
        // widen the box and pull its middle away from the visible thing.
        if (!picture->Owner().IsActive() || picture->flat || picture->layer == engine::SortingLayer::Ground) continue;
        const engine::Rect area = picture->Area();
        drawn = drawn ? engine::Rect{glm::min(drawn->min, area.min), glm::max(drawn->max, area.max)} : area;
    }
    if (!drawn) return std::nullopt;
    // Both sides are in the flat coordinates of the screen, so the difference is how far the
    // picture's middle lies from the thing's foot.
    const engine::Vec2 middle = drawn->Center() - engine::View{}.Flatten(thing.Position());
    // Height on the screen becomes depth on the ground by dividing by the tilt. With a middle 0.6
    // above the foot, a `below` of 0 gives 0.6 / kTilt of depth, and a `below` of 0.6 gives none,
    // which is the row of the foot.
    return thing.Position() + engine::Vec3(middle.x, 0, (middle.y - below) / engine::View::kTilt);
}

/// Quest objects that offer their buttons only at the stage of their line that wants them, which the level of this
/// test does not play. Their lines' plays reach them.
const std::set<std::string_view> kOnlyAtTheirStage = {
    "Prefab/HideTask/GaoshanFloorStone1",         "Prefab/HideTask/ShuihuluHua",
    "Prefab/HideTask/GaoshanTurtleBear",          "Prefab/HideTask/Saint2/Yadianna",
    "Prefab/HideTask/Gouyu/HideTaskGouyuShenkan", "Prefab/HideTask/SeeYouAgain/BociwanaCsjMiguanStoneWupi",
    "Prefab/HideTask/Saint2/GongMojieTask",       "Prefab/HideTask/Saint2/GongShuipingEnd",
};

TEST_F(Templates, EveryThingOffersItsButtonsToHimWhoStandsOnItsPictureOrItsFootOrHidesItWithHisBack) {
    EnterLevel();
    // The player's own place serves as the spot, and eight units off in z he steps out of reach
    // between the tries.
    const engine::Vec3 spot = Player().Position(), away = spot + engine::Vec3(0, 0, -8);
    int tried = 0;
    for (const auto& [kind, path] : PlaceConstants::prefabMap) {
        if (!engine::TemplateExists(path) || kOnlyAtTheirStage.contains(path)) continue;
        const auto thing = engine::Instantiate(path)->Get<BaseWupi>();
        if (!thing || !thing->buttons) {
            if (thing) thing->Owner().Destroy();
            continue;
        }
        thing->BeShow(spot, 1, "probe", PlaceParam::kPresent, false);
        // A thing that draws nothing upright has no picture to stand on. The calls below
        // dereference the same result and rely on this check.
        if (!OnThePicture(*thing)) {
            thing->Owner().Destroy();
            continue;
        }
        // Where it stands once he has stepped away: a floating one drifts from him, and offers nothing meanwhile.
        const auto offersAt = [&](auto whereOnIt) {
            Player().Owner().SetPosition(away);
            // Infinity equals no real position, so the loop runs at least once. It ends when two
            // frames have left the thing where it was.
            for (engine::Vec3 was{INFINITY}; was != thing->Position();) {
                was = thing->Position();
                Frames(2);
            }
            const engine::Vec3 point = whereOnIt();
            Player().Owner().SetPosition(point);
            Frames(2);
            return thing->buttons->IsActive();
        };
        EXPECT_TRUE(offersAt([&] { return *OnThePicture(*thing); })) << path << " on its picture";
        EXPECT_TRUE(offersAt([&] { return thing->Position(); })) << path << " at its foot";
        // Moved down the screen by kBack, the player stands in front of the thing and covers it.
        EXPECT_TRUE(offersAt([&] { return *OnThePicture(*thing, PictureReach::kBack); })) << path << " behind his back";
        ++tried;
        thing->Owner().Destroy();
        Frames(1);
    }
    // Many entries are skipped above, so without this count the test could pass having tried next
    // to nothing.
    EXPECT_GT(tried, 100);
}

TEST_F(Templates, TheFinderLeadsToThingsThatGiveTheItem) {
    EnterLevel();
    for (const auto& [item, kinds] : PlaceConstants::couldFindWuping) {
        for (const float kind : kinds) {
            if (!engine::TemplateExists(PathOf(kind))) continue;
            const auto gatherable = engine::Instantiate(PathOf(kind))->Get<BaseCaijiWupi>();
            // Some kinds lead to things that are not gathered by hand and have no item of their
            // own to compare.
            if (!gatherable) continue;
            // Compared by name, so that a failure prints readable items instead of numbers.
            EXPECT_EQ(engine::NameOf(gatherable->wupingName), engine::NameOf(item)) << PathOf(kind);
        }
    }
}

TEST_F(Templates, TheFirstCampFireAndKnifeNeedNoTool) {
    EnterLevel();
    for (const Wuping item : {BigLeaf, Tengtiao, HardLittleWood, FireGrass, Shuzhi, FireWood, SharpStone, Shiban}) {
        // Show takes the path without its first seven characters, "Prefab/", so
        // "Prefab/Grass/FireWood" is passed as "Grass/FireWood". No tool is handed out beforehand,
        // which is the point of the test.
        const auto plant = Show<BaseCaijiWupi>(PathOf(*PlaceConstants::couldFindWuping.at(item).begin()).substr(7));
        const int before = Held(item);
        plant->StartCaiji();
        Seconds(1.6f);
        EXPECT_GT(Held(item), before) << engine::NameOf(item);
    }
}

TEST_F(Templates, EveryCropShowsInEveryStateAndHasAHarvest) {
    EnterLevel();
    for (const auto& [seed, path] : Constants::seedPrefab) {
        SCOPED_TRACE(path);
        const auto plant = engine::Instantiate<BasePlant>(path);
        // Sets the state first and then asks whether at least one picture is running, so a state
        // without a drawing of its own shows up as an invisible plant.
        const auto shows = [&](int state, bool dead, bool wormy) {
            plant->SetPlantStatus(state, dead, wormy, false);
            return std::ranges::any_of(plant->Owner().GetAllInChildren<engine::SpriteRenderer>(),
                                       [](const auto& picture) { return picture->IsRunning(); });
        };
        for (const auto& [state, days] : Constants::seedLife.at(seed)) {
            // Before sprouting there need be no plant to see, so those states are not held to it.
            if (state < Soil::kSprouted) continue;
            // Each state has to show healthy, wormy and dead, since a crop can be struck at any
            // point of its growth.
            EXPECT_TRUE(shows(state, false, false) && shows(state, false, true) && shows(state, true, false)) << state;
        }
        EXPECT_GT(plant->caijiNum, 0);
    }
}

/// How unlike two groups of one file look: the mean difference of colour and cover where either shows, 0 to 255.
float Unlike(const std::string& one, const std::string& other) {
    const engine::Bitmap a = engine::Sprite::Load(one).Data()->Rasterise(1);
    const engine::Bitmap b = engine::Sprite::Load(other).Data()->Rasterise(1);
    EXPECT_EQ(a.pixels.size(), b.pixels.size());
    // Colour is weighted by cover, so the hidden colour of a clear pixel does not count. Opaque
    // white against clear is 510 apart, the greatest distance from nothing, and halving it gives
    // 255; opaque black against clear gives 127.5.
    const auto premultiplied = [](engine::Bitmap::Pixel pixel) {
        return glm::vec4(pixel.r, pixel.g, pixel.b, 255) * (pixel.a / 255.f);
    };
    float sum = 0;
    int shown = 0;
    for (size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
        // Pixels less than half covered in both are left out, otherwise the empty margin would
        // pull the mean down and make all crops look alike.
        if (a.pixels[i].a < 128 && b.pixels[i].a < 128) continue;
        sum += glm::distance(premultiplied(a.pixels[i]), premultiplied(b.pixels[i])) / 2;
        ++shown;
    }
    // With no pixel shown the sum is 0 and the divisor 1, so two empty pictures count as alike and
    // not as a division by zero.
    return sum / static_cast<float>(std::max(shown, 1));
}

// What is left after a harvest is not to be taken for a crop that has died.
TEST_F(Templates, ASpentCropLooksUnlikeADeadOne) {
    for (const std::string& crop : engine::AssetFiles::List("Crops", ".svg")) {
        // Crops whose file has no such group leave nothing behind to compare.
        if (engine::AssetFiles::Read(crop, ".svg")->find("id=\"spent\"") == std::string::npos) continue;
        EXPECT_GT(Unlike(crop + "#spent", crop + "#dead"), 110) << crop;
    }
}

}  // namespace

// A lake is many round pieces of swamp water on the rows of a triangular grid, four units apart. Their translucent
// surfaces must add up to one even sheet, or the lake shows circles wherever two overlap.
TEST_F(Templates, ASwampLakesPiecesMakeOneEvenSurface) {
    constexpr float kSpacing = 4, kPixelsPerUnit = 40;
    const engine::Sprite sprite = engine::Sprite::Load("Swamp/water#surface");
    // Converts to 40 pixels for each world unit, whatever scale the drawing uses. The pivot below
    // takes the same factor, so that offsets in world units can be turned into pixels around it.
    const engine::Bitmap surface = sprite.Data()->Rasterise(kPixelsPerUnit / engine::Sprite::kUnitsPerWorldUnit);
    const glm::vec2 middle = sprite.Data()->pivot * (kPixelsPerUnit / engine::Sprite::kUnitsPerWorldUnit);
    const auto cover = [&](glm::vec2 at) {
        const glm::ivec2 pixel = glm::round(middle + at * kPixelsPerUnit);
        // Beyond its picture a piece covers nothing, and the check also keeps the index inside the
        // bitmap.
        if (pixel.x < 0 || pixel.y < 0 || pixel.x >= surface.width || pixel.y >= surface.height) return 0.f;
        return surface.pixels[static_cast<size_t>(pixel.y) * surface.width + pixel.x].a / 255.f;
    };
    float least = 1, most = 0;
    // The sampled square is four units each way and the rows are about 3.46 apart, so its 256
    // points take in one whole repeat of the pattern.
    for (float x = 0; x < kSpacing; x += 0.25f) {
        for (float z = 0; z < kSpacing; z += 0.25f) {
            float clear = 1;
            // Three rows and columns to either side bring in the neighbours whose edges reach into
            // the square.
            for (int row = -3; row <= 3; ++row) {
                for (int column = -3; column <= 3; ++column) {
                    // Odd rows are shifted by half a spacing. For negative odd rows the remainder
                    // is -1, which shifts them the other way, by -2 instead of 2; as columns are 4
                    // apart, that is the same grid.
                    const glm::vec2 piece{(column + (row % 2) / 2.f) * kSpacing, row * kSpacing * std::sqrt(3.f) / 2};
                    // Light let through multiplies: two pieces that each cover 0.2 leave 0.8 * 0.8
                    // = 0.64 clear, a cover of 0.36.
                    clear *= 1 - cover(glm::vec2(x, z) - piece);
                }
            }
            least = std::min(least, 1 - clear);
            most = std::max(most, 1 - clear);
        }
    }
    // A surface that is missing or fully clear would be perfectly even, so some cover is demanded
    // everywhere first.
    EXPECT_GT(least, 0.1f);
    EXPECT_LT(most - least, 0.03f) << "from " << least << " to " << most;
}
