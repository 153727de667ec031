#include <fstream>

#include <fmt/format.h>

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "player/PeoplePlayer.h"
#include "quests/HideTaskManager.h"
#include "support/LevelTest.h"

namespace {

using engine::Rect, engine::SpriteRenderer, engine::Vec2, engine::Vec3;

/// He counts as hidden where this share of his picture is covered: a tuft of hair may show above a pillar. Pictures
/// count by their rectangles, so only things whose drawing fills theirs are walked round here.
constexpr float kHidden = 0.9f;

bool Stands(const SpriteRenderer& sprite) {
    return sprite.IsRunning() && !sprite.flat && sprite.layer == engine::SortingLayer::Default &&
           sprite.color.a * sprite.fade > 0 && sprite.sprite;
}

/// The share of `him` that the rectangles cover, sampled on a fine grid.
float Covered(const Rect& him, const std::vector<Rect>& over) {
    constexpr int kAcross = 12, kUp = 20;
    int covered = 0;
    for (int i = 0; i < kAcross; ++i) {
        for (int j = 0; j < kUp; ++j) {
            const Vec2 point = him.min + him.Size() * Vec2((i + 0.5f) / kAcross, (j + 0.5f) / kUp);
            covered += std::ranges::any_of(over, [&](const Rect& rect) { return rect.Contains(point); });
        }
    }
    return static_cast<float>(covered) / (kAcross * kUp);
}

class HidingTest : public LevelTest {
protected:
    /// The land with nothing of its own placed near him, so that only what a test shows there can hide him.
    void EnterBare(int level) {
        const std::string map = fmt::format("GameData/GameDataPlace{}.txt", level);
        std::filesystem::create_directories(assets.Path() / "GameData");
        std::ofstream(assets.Path() / map) << "53,1,400,0,400\n";
        game.reset();
        EnterLevel(level);
        Seconds(1);
    }

    /// The rectangle of his picture, were he standing `offset` further on than he does.
    static Rect Outline(Vec3 offset = Vec3(0)) {
        Rect outline{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const auto& sprite : PeoplePlayer::instance->Owner().GetAllInChildren<SpriteRenderer>()) {
            if (!Stands(*sprite)) continue;
            const Rect area = sprite->Area();
            outline = {glm::min(outline.min, area.min), glm::max(outline.max, area.max)};
        }
        const Vec2 shift = engine::View{}.Flatten(offset);
        return {outline.min + shift, outline.max + shift};
    }

    /// The share of him, standing at `at`, that the thing's pictures drawn over him cover; with `solidOnly`, only
    /// those that are not see-through.
    static float CoveredBy(const engine::Object& thing, const Rect& him, Vec3 at, bool solidOnly) {
        std::vector<Rect> over;
        for (const auto& sprite : thing.GetAllInChildren<SpriteRenderer>()) {
            const bool inFront = sprite->Owner().Anchor().Position().z < at.z;
            if (inFront && Stands(*sprite) && !(solidOnly && sprite->seeThrough < 1)) over.push_back(sprite->Area());
        }
        return Covered(him, over);
    }

    static bool Faded(const engine::Object& thing) {
        const auto sprites = thing.GetAllInChildren<SpriteRenderer>();
        return std::ranges::any_of(sprites, [](const auto& sprite) { return sprite->seeThrough < 1; });
    }

    static bool InsideOf(const engine::Object& thing, Vec3 at) {
        return std::ranges::any_of(engine::Physics::OverlapSphere(at + Vec3(0, 0.3f, 0), 0.3f), [&](const auto& solid) {
            return solid->Blocks() && solid->Owner().IsInside(thing);
        });
    }

    void StandAt(Vec3 at, float seconds) {
        PeoplePlayer::instance->Owner().SetPosition(at);
        Seconds(seconds);
    }
};

// A step from the zodiac disc, in the land as it is, a pillar of Aries's arch and its red disc covered him whole.
TEST_F(HidingTest, TheAriesArchFadesWhereItCoveredHimBesideTheDisc) {
    EnterLevel(6);
    for (const Vec3 spot : {Vec3(-31, 0, 27), Vec3(-27, 0, 29)}) {
        PeoplePlayer::instance->Owner().SetPosition(spot);
        PlaceManager::instance->TestResetClearTime();
        do Frames();
        while (PlaceManager::instance->IsStreaming());
        Seconds(1.5f);
        engine::Ref<engine::Object> arch;
        for (const engine::Ref<engine::Object> root : engine::Scenes::Roots()) {
            if (root->name == "GongBaiyangStart" && root->IsActive()) arch = root;
        }
        ASSERT_TRUE(arch);
        const Rect him = Outline();
        // All of him but his hair and a sliver beside the pillar.
        EXPECT_GT(CoveredBy(*arch, him, spot, false), 0.8f) << spot.x;
        EXPECT_EQ(CoveredBy(*arch, him, spot, true), 0) << spot.x;
        EXPECT_TRUE(Faded(*arch)) << spot.x;
    }
}

// Each shown alone, at the quest stages that change what it shows, and walked round on all four sides: wherever one
// covers him whole it turns see-through, and it stands solid where it covers none of him, before it, beside it and far
// behind it, with the colours that it had. Where he cannot stay, because it sends him elsewhere, nothing is asked.
TEST_F(HidingTest, GatesArchesWallsAndStonesFadeWhereverTheyHideHim) {
    struct Thing {
        int level;
        const char* path;
        std::vector<std::pair<HideTask, int>> stages{};
        const char* part = nullptr;  ///< Walked round in place of the whole.
        int status = PlaceParam::kPresent;
    };
    using enum HideTask;
    const Thing things[] = {
        {6, "Prefab/HideTask/Saint/GongBaiyangStart"},
        {6, "Prefab/HideTask/Saint2/GongShuangyuEnd"},
        {6, "Prefab/HideTask/Saint/PassShiziObj"},
        // Virgo's illusion while it throws him back, as it lets him through, and after.
        {6, "Prefab/HideTask/Saint/ChunvHuanxiang", {{SaintSeiya, 7}}},
        {6, "Prefab/HideTask/Saint/ChunvHuanxiang", {{SaintSeiya, 8}}},
        {6, "Prefab/HideTask/Saint/ChunvHuanxiang", {{SaintSeiya, 9}}},
        {1, "Prefab/Stone/Stone6"},  // the Jungle's ruined arch
        {5, "Prefab/HideTask/GaoshanHideStones1"},
        {11, "Prefab/Stone/BotswanaTermiteMoundLow"},
        // The badger's rock face shut, dug with the niche bare, and opened by the strange stone.
        {11, "Prefab/HideTask/SeeYouAgain/BociwanaCsjMiguanStoneWupi", {{SeeYouAgain, 4}, {StrangeStone, 0}}},
        {11, "Prefab/HideTask/SeeYouAgain/BociwanaCsjMiguanStoneWupi", {{SeeYouAgain, 5}, {StrangeStone, 1}}},
        {11, "Prefab/HideTask/SeeYouAgain/BociwanaCsjMiguanStoneWupi", {{SeeYouAgain, 5}, {StrangeStone, 2}}},
        // The Medusa stone whole with its wall, and broken.
        {11, "Prefab/HideTask/StrangeStone/BociwanaMeidushaStoneWupi", {{StrangeStone, 2}}},
        {11, "Prefab/HideTask/StrangeStone/BociwanaMeidushaStoneWupi", {{StrangeStone, 3}}},
        // The illusion stone whole, its likeness where the loop lands him, and the stone cracked.
        {11, "Prefab/HideTask/StrangeStone/BociwanaHuanjingWupi", {{StrangeStone, 3}}},
        {11, "Prefab/HideTask/StrangeStone/BociwanaHuanjingWupi", {{StrangeStone, 3}}, "LookAlike"},
        {11, "Prefab/HideTask/StrangeStone/BociwanaHuanjingWupi", {{StrangeStone, 4}}},
        // The big peach's tree while it sends him back, with its peach, and once the peach is taken.
        {11, "Prefab/HideTask/StrangeStone/BociwanaTaoshu", {{StrangeStone, 3}}},
        {11, "Prefab/HideTask/StrangeStone/BociwanaTaoshu", {{StrangeStone, 4}}},
        {11, "Prefab/HideTask/StrangeStone/BociwanaTaoshu", {{StrangeStone, 5}}, nullptr, PlaceParam::kTaken},
    };
    int entered = 0;
    for (const auto& [level, path, stages, part, status] : things) {
        if (std::exchange(entered, level) != level) EnterBare(level);
        std::string what = part ? part : path;
        for (const auto& [line, stage] : stages) {
            HideTaskManager::instance->SetTaskToEnd(line, stage);
            what += fmt::format(" {} {}", engine::NameOf(line), stage);
        }
        const Vec3 start = PeoplePlayer::instance->Position(), site = start + Vec3(0, 0, -3);
        const auto thing = engine::Instantiate<BaseWupi>(path);
        thing->BeShow(site, 1, "shown", status, false);
        Frames(2);
        const Vec3 centre = part ? thing->Owner().Find(part)->Position() : site;
        const Rect outline = Outline(centre - start);
        const auto himAt = [&](Vec3 offset) {
            const Vec2 shift = engine::View{}.Flatten(offset);
            return Rect{outline.min + shift, outline.max + shift};
        };
        std::vector<std::pair<engine::Ref<SpriteRenderer>, engine::Color>> colours;
        for (const auto& sprite : thing->Owner().GetAllInChildren<SpriteRenderer>())
            colours.emplace_back(sprite, sprite->color);

        int hiding = 0;
        for (float x = -6; x <= 6; x += 0.5f) {
            for (float z = 0.25f; z <= 8; z += 0.5f) {
                const Vec3 offset{x, 0, z}, at = centre + offset;
                const Rect him = himAt(offset);
                if (InsideOf(thing->Owner(), at) || CoveredBy(thing->Owner(), him, at, false) < kHidden) continue;
                StandAt(at, 0.2f);
                if (engine::Distance(PeoplePlayer::instance->Position(), at) > 0.5f) continue;
                ++hiding;
                EXPECT_LT(CoveredBy(thing->Owner(), him, at, true), kHidden) << what << " at " << x << ", " << z;
            }
        }
        EXPECT_GT(hiding, 0) << what;

        for (const Vec3 offset : {Vec3(0, 0, -4), Vec3(-8, 0, 0.5f), Vec3(8, 0, 0.5f), Vec3(0, 0, 14)}) {
            ASSERT_EQ(CoveredBy(thing->Owner(), himAt(offset), centre + offset, false), 0) << what;
            StandAt(centre + offset, 6);
            EXPECT_FALSE(Faded(thing->Owner())) << what << " at " << offset.x << ", " << offset.z;
        }
        for (const auto& [sprite, colour] : colours)
            EXPECT_EQ(sprite->color, colour) << what << " " << sprite->Owner().name;
        thing->Owner().Destroy();
        StandAt(start, 0.1f);
    }
}

}  // namespace
