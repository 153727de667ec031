#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "core/tables/ItemTables.h"
#include "level/Zone.h"

/// The homes from which raiders come.
namespace RaiderHomes {
inline constexpr std::string_view kWolf = "Prefab/Animals/WolfHome", kHyena = "Prefab/Animals/LiegouHome",
                                  kCrocodile = "Prefab/Animals/DaeyuHome", kBear = "Prefab/Animals/BearHome",
                                  kKomodo = "Prefab/Animals/JuxiHome", kHippo = "Prefab/Animals/HemaHome",
                                  kShadowfiend = "Prefab/Animals/EmoHome";
}  // namespace RaiderHomes

/// One kind of raider and its share of a level's raiders, in tenths.
struct RaiderOdds {
    std::string_view home;
    int tenths = 10;
};

/// The call that a raid starts with.
enum class RaidAlarm { None, Wolf, Hyena, Bear };

/// The part of a camp's score that draws raiders.
struct ScoreShare {
    int numerator = 1, denominator = 1;
};

/// How long a rain lasts, in seconds.
struct RainSpell {
    float shortest = 75, longest = 150;
};

/// The values of a level's quests that its save keeps beside the world.
enum class Keepsake {
    None,
    SwordHooks,       ///< The hooks found for the sword; all of them put it in his hand.
    HarpDays,         ///< The days on which the harp was played.
    BerriesAndMural,  ///< The strawberries planted, and what the mural says.
    MusicSigns,       ///< The music signs found, in order.
};

/// How a level's rules differ from the common base, which the defaults are. Each level's own file says where its
/// land differs; the game asks Level::Rules() instead of asking which level it is on.
struct LevelRules {
    /// The training level: a guided lesson in a scene of its own. It keeps no calendar, tasks, quests, ranking or
    /// raids, and its objects wait for the step of the lesson that uses them.
    bool lesson = false;
    /// The land that the lesson leads to. It stays closed until the lesson is passed, a backup of it that was played
    /// counts the lesson as passed, and its first visit begins with the survivor's first words.
    bool afterLesson = false;
    /// The first land forgives: traps last longer, hares are less wary, the waters teem for the first days, a timed
    /// marker stays longer, and middle-sized animals may be trapped day after day.
    bool gentle = false;
    /// Its rain is snow: it puts out no fire and quenches no thirst, a camp alone is no shelter, the cold
    /// costs health by day to one without a fur, the open sea costs health as well, and the wolves are snow wolves.
    bool frozen = false;
    /// Snow lies on the ground: the hares are white and the survivor never speaks of rain. Within `snowField`, where
    /// a level gives one, what falls is snow and a full water box fills with snow as well.
    bool snowy = false;
    std::optional<Zone> snowField;
    /// No rain falls before this day.
    int dryDays = 0;
    RainSpell rainSpell;
    /// Where the family's house may not be built.
    std::optional<Zone> noFamilyHouse;
    /// What a shelter by the fire is thatched with.
    Wuping shelterLeaf = Wuping::BigLeaf;
    /// From an empty container to a full one, at drinkable water and at any other but a swamp's.
    const Table<Wuping, Wuping>* freshWater = &Constants::boxMap;
    const Table<Wuping, Wuping>* otherWater = &Constants::boxSeaMap;
    /// Each sip from a river or pond costs health.
    bool riverTires = false;
    /// The first visit gives a piece of cloth instead of a big leaf.
    bool startsWithCloth = false;
    /// What the survivor wears on a first visit.
    std::optional<Wuping> startFur;
    /// No one may join the player here.
    bool soloOnly = false;
    /// The seafood dinner is on the menu without the seafood quest.
    bool seafoodDinnerFree = false;
    /// Kept with the save and its backup.
    Keepsake keepsake = Keepsake::None;
    /// Level select shows its hidden lines as not found up to this stage: the family's take their first step before
    /// the player has found anything.
    int unfoundStage = 0;
    /// Columns of cells with objects on each side of the player, where a level has more than the usual box.
    std::optional<int> shownHalfWidth;
    /// The gold of a task that waits for rain.
    int rainTaskGold = 2;
    /// At most three kinds; a level whose first has no home has no raids.
    std::array<RaiderOdds, 3> raiders{};
    /// The stronger a level's raiders, the fewer come.
    ScoreShare raidScore;
    RaidAlarm raidAlarm = RaidAlarm::None;

    /// Snow lies there, and what falls there is snow.
    bool SnowLiesAt(engine::Vec3 point) const { return snowy && (!snowField || snowField->Contains(point)); }
};

namespace Level {

/// Those of a level, 0 to 12; the common base for any other number.
const LevelRules& RulesOf(int level);
/// Those of `GameData::gameLevel`.
const LevelRules& Rules();
/// The level being played has this hidden quest line.
bool HasQuest(HideTask quest);

}  // namespace Level
