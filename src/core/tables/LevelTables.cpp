/*
 * Keeps everything about a playable level in one record and splits the records at compile time
 * into eight tables, one per member, all keyed by level number. A change to a level is thus made
 * in one place, and the tables cannot disagree about which levels exist. The order of the records
 * matters as well as their content, because it is the order in which levels are listed. The
 * prerequisites link the records into a graph that starts at the training level and branches twice
 * on its way to the last levels. The levels with the family form a separate group.
 */
#include "core/tables/LevelTables.h"

#include "core/tables/Column.h"

namespace Constants {
namespace {

using enum HideTask;

// Designated initializers must follow the order of these members, so moving one means moving it in
// every row. A member left out still compiles and is zero or empty: a level without its days would
// ask for 0 days. The list of prerequisites has room for two levels. The quests are a fixed pair,
// so a third is a compile error, while a single one would leave the enum's zero value in second
// place.
struct Level {
    int key;
    SceneInfo info;
    std::string_view map;
    MapExtent extent;
    int price;
    SmallList<int, 2> after;
    int days;
    std::array<HideTask, 2> quests;
    Phrase reward;
};

// Position is not the key: the second row is level 3 and the third is level 2, so look levels up
// by number. Each prerequisite stands above the level that needs it, which rules out cycles, and 0
// is the training level, which has no row. Level 2 needs both 1 and 3, level 5 opens 6 and 7, and
// level 9 opens 10 and 11. Reaching and finishing level 12 takes the main tasks of 1, 3, 2, 4, 5,
// 7, 8, 9, 10 and 12, together 253 days. Levels 6 and 11 are side branches.
constexpr Level kLevels[] = {
    {.key = 1,
     .info = {.icon = "IconUI/taiguoconglinSceneIcon",
              .name = {"泰国丛林", "泰國叢林", "Jungle"},
              .story = {"在泰国丛林里有丰富的资源，这里不用担心水和食物来源。各类材料都比较容易寻找,"
                        "也许能在某些池塘里找到惊喜。当然在这里下雨比较频繁，注意自己的身体状况。晚上经常会有狼出没，得"
                        "非常小心。",
                        "在泰國叢林裏有豐富的資源，這裏不用擔心水和食物來源。各類材料都比較容易尋找,"
                        "也許能在某些池塘裏找到驚喜。當然在這裏下雨比較頻繁，注意自己的身體狀況。晚上經常會有狼出沒，得"
                        "非常小心。",
                        "The Thailand jungle is rich in resources. You don't need to worry about water and food. All "
                        "kinds of materials are easy to be found. But be cautious of wolies at night."}},
     .map = "BigIconUI/sceneditu1",
     .extent = {500, 194, -188.7f, 82.5f, 52.2f, -88.6f},
     .price = 10,
     .after = {0},
     .days = 5,
     .quests = {CatchTurtle, HelpOldMan},
     .reward = {"饥饿度上限 +100", "饑餓度上限 +100", "Hunger +100 Max"}},
    {.key = 3,
     .info = {.icon = "IconUI/haitanSceneIcon",
              .name = {"菲律宾海岛", "菲律賓海島", "Island"},
              .story = {"菲律宾的海岛，生活和食物资源会比较丰富，除了淡水，但你可以多寻找一些椰子。在海滩边能寻找到丰富"
                        "的食物来源，这个海岛可能有好几个海滩。岛上有不少鳄鱼总是会静悄悄地埋伏着，小心一点。",
                        "菲律賓的海島，生活和食物資源會比較豐富，除了淡水，但你可以多尋找一些椰子。在海灘邊能尋找到豐富"
                        "的食物來源，這個海島可能有好幾個海灘。島上有不少鳄魚總是會靜悄悄地埋伏著，小心一點。",
                        "The Philippines island is rich but freshwater. But you can look for some coconuts. There are "
                        "several beaches on this island. Be cautious of the crocodile on the island."}},
     .map = "BigIconUI/sceneditu3",
     .extent = {512, 175.43f, -142.8f, 174.8f, 89.4f, -62.2f},
     .price = 100,
     .after = {0},
     .days = 8,
     .quests = {FindSeaStar, CookHaixianDacan},
     .reward = {"健康值上限 +10", "健康值上限 +10", "Health +10 Max"}},
    {.key = 2,
     .info = {.icon = "IconUI/feizhouSceneIcon",
              .name = {"非洲平原", "非洲平原", "Africa"},
              .story = {"这里是非洲的平原，在这里生存将是对我巨大的考验，因为这里水资源匮乏。好在这里有非洲的生命之树，"
                        "猴面包树。但是这里有鬣狗，白天和晚上都有他们的身影,身上必须常带工具可以赶走他们。",
                        "這裏是非洲的平原，在這裏生存將是對我巨大的考驗，因爲這裏水資源匮乏。好在這裏有非洲的生命之樹，"
                        "猴面包樹。但是這裏有鬣狗，白天和晚上都有他們的身影,身上必須常帶工具可以趕走他們。",
                        "Here is the African Plain. It is a big challenge to survive  here,as it is lack of water. But "
                        "there are baobab trees here,which are Afican life trees. Be cautious of hyenas."}},
     .map = "BigIconUI/sceneditu2",
     .extent = {505, 314, -108.7f, 97.9f, 109.5f, -68.2f},
     .price = 200,
     .after = {1, 3},
     .days = 10,
     .quests = {HelpChuansanjia, SecretWater},
     .reward = {"水分上限 +50", "水分上限 +50", "Water +50 Max"}},
    {.key = 4,
     .info = {.icon = "IconUI/conglinzaozeSceneIcon",
              .name = {"丛林沼泽", "叢林沼澤", "Swamp"},
              .story = {"地点位于印度尼西亚苏门答腊岛丛林沼泽，沼泽中有丰富的水生生物。然而这里的水非常脏，不能直接饮用"
                        "，需要进行过滤。很多大型鳄鱼静悄悄地潜伏着，在沼泽中行走千万要警惕它们。",
                        "地點位于印度尼西亞蘇門答臘島叢林沼澤，沼澤中有豐富的水生生物。然而這裏的水非常髒，不能直接飲用"
                        "，需要進行過濾。很多大型鳄魚靜悄悄地潛伏著，在沼澤中行走千萬要警惕它們。",
                        "It is in the swamp of Sumatra Indonesia, the swamp is rich in aquatic life. However, the "
                        "water here cannot be directly drinked. Many crocodiles are lurking."}},
     .map = "BigIconUI/sceneditu4",
     .extent = {500, 193.1f, -191.31f, 79.24f, 58.19f, -89.13f},
     .price = 300,
     .after = {2},
     .days = 15,
     .quests = {Catch100Longxia, TasteOfHoney},
     .reward = {"包裹上限 +5", "包裹上限 +5", "Package +5 Max"}},
    {.key = 5,
     .info =
         {.icon = "IconUI/gaoshanSceneIcon",
          .name = {"罗马尼亚高山", "羅馬尼亞高山", "Mountains"},
          .story = {"罗马尼亚高山上气候寒冷而多雨，食物资源虽然较多但却有棕熊和蝮蛇的存在，当然也有不少可以恢复健康的食"
                    "物。在高山上，在湖中都有令人惊奇的食物，以及危险。在这里进行生存挑战必须时刻注意自己的健康值。",
                    "羅馬尼亞高山上氣候寒冷而多雨，食物資源雖然較多但卻有棕熊和蝮蛇的存在，當然也有不少可以恢複健康的食"
                    "物。在高山上，在湖中都有令人驚奇的食物，以及危險。在這裏進行生存挑戰必須時刻注意自己的健康值。",
                    "The mountains is cold and rainy. Brown bears and snakes live here. There are amazing foods and "
                    "dangers in the lake. Survival here must always care your health."}},
     .map = "BigIconUI/sceneditu5",
     .extent = {512, 359, -165.1f, 192.8f, 175.66f, -161.7f},
     .price = 500,
     .after = {4},
     .days = 20,
     .quests = {GaoshanStones, TurtleFindMother},
     .reward = {"营地存储上限 +50", "營地存儲上限 +50", "Camp storage +50 Max"}},
    {.key = 6,
     .info = {.icon = "IconUI/dreamSceneIcon",
              .name = {"布兰诺的噩梦", "布蘭諾的噩夢", "Nightmare"},
              .story = {"这一次，布兰诺在梦里求生。梦里的场景很特殊，有长长的海滩，有炎热的荒漠，也有青青的绿洲。但这个"
                        "是噩梦，有好几种危险动物在这里栖息着，也有意想不到的怪物以及扑朔迷离的隐藏任务。",
                        "這一次，布蘭諾在夢裏求生。夢裏的場景很特殊，有長長的海灘，有炎熱的荒漠，也有青青的綠洲。但這個"
                        "是噩夢，有好幾種危險動物在這裏棲息著，也有意想不到的怪物以及撲朔迷離的隱藏任務。",
                        "This time, Brannoc survived in his dream. There are large seas, hot deserts, and green oases "
                        "here. But this is a nightmare, several dangerous animals that live here."}},
     .map = "BigIconUI/sceneditu6",
     .extent = {552, 263, -208.3f, 190, 181.8f, -93.5f},
     .price = 600,
     .after = {5},
     .days = 25,
     .quests = {DibaoTianxing, SaintSeiya},
     .reward = {"体力上限 +15%", "體力上限 +15%", "Vitality +15% Max"}},
    {.key = 7,
     .info = {.icon = "IconUI/palaoSceneIcon",
              .name = {"帕劳群岛", "帕勞群島", "Palau"},
              .story = {"帕劳的气候属于热带雨林气候，全年皆为雨季。帕劳群岛是由很多个大小岛屿构成，最好建造一只竹筏出海"
                        "，否则很有可能迷失在大海之中。在这进行生存将会是前所未有的挑战。",
                        "帕勞的氣候屬于熱帶雨林氣候，全年皆爲雨季。帕勞群島是由很多個大小島嶼構成，最好建造一只竹筏出海"
                        "，否則很有可能迷失在大海之中。在這進行生存將會是前所未有的挑戰。",
                        "Palau's climate is tropical rainforest, the rainy season is throughout the year, and the "
                        "Palau Islands contains many islands, where survival will be an unprecedented challenge."}},
     .map = "BigIconUI/sceneditu7",
     .extent = {512, 197, -349, 335.8f, 190, -181.3f},
     .price = 700,
     .after = {5},
     .days = 25,
     .quests = {SevenBaoshi, SevenHulu},
     .reward = {"钓鱼成功概率 +15%", "釣魚成功概率 +15%", "Fishing +15% Lucky"}},
    {.key = 8,
     .info = {.icon = "IconUI/sceneXueshanIcon",
              .name = {"挪威雪山", "挪威雪山", "Norway"},
              .story = {"挪威雪山地理位置已处于北极圈，且为靠近海岸的森林，寒冷加没有现成淡水资源是这里最大的挑战。当然"
                        "，挪威是北欧神话的发源地，也许在这寒冷的地方蕴藏着北欧神话的故事。",
                        "挪威雪山地理位置已處于北極圈，且爲靠近海岸的森林，寒冷加沒有現成淡水資源是這裏最大的挑戰。當然"
                        "，挪威是北歐神話的發源地，也許在這寒冷的地方蘊藏著北歐神話的故事。",
                        "The Norwegian snowy mountain is already in the Arctic Circle and is a forest close to the "
                        "coast. Cold and no freshwater resources are the biggest challenges here."}},
     .map = "BigIconUI/sceneditu8",
     .extent = {552, 222, -244, 340, 107, -202},
     .price = 800,
     .after = {7},
     .days = 30,
     .quests = {TreasureMap, Odin},
     .reward = {"衣帽耐久 +10%", "衣帽耐久 +10%", "Clothing +10% Durable"}},
    {.key = 9,
     .info = {.icon = "IconUI/SceneMenggu",
              .name = {"蒙古戈壁", "蒙古戈壁", "Gobi"},
              .story = {"蒙古戈壁，世界上最北面的沙漠，亚洲面积第二大沙漠。这里降水量非常少，而且夜晚天气寒冷。但幸运的"
                        "是，能在这戈壁荒漠中发现绿洲。当然，也许也能在这寻找到英雄人物的事迹。",
                        "蒙古戈壁，世界上最北面的沙漠，亞洲面積第二大沙漠。這裏降水量非常少，而且夜晚天氣寒冷。但幸運的"
                        "是，能在這戈壁荒漠中發現綠洲。當然，也許也能在這尋找到英雄人物的事迹。",
                        "The Gobi of Mongolia, the northernmost desert in the world. Less precipitation here and the "
                        "weather is cold at night. Fortunately, some oasis can be found in this Gobi desert."}},
     .map = "BigIconUI/sceneditu9",
     .extent = {512, 240, -316.3f, 327.3f, 196.7f, -216},
     .price = 900,
     .after = {8},
     .days = 35,
     .quests = {BigCaomei, Dahan},
     .reward = {"弓箭暴击 +25%", "弓箭暴擊 +25%", "Arrow DPS +25%"}},
    {.key = 10,
     .info = {.icon = "IconUI/familySceneIcon",
              .name = {"孤岛家庭", "孤島家庭", "Family"},
              .story = {"这次冒险，布兰诺带上了妻子塞芙和儿子托维到热带的一个孤岛上进行求生。孤岛上潜伏着从未见过的野兽"
                        "，对这一家是一次非常艰难的生存挑战。人类的使命一直都是让不可能的事情变可能。",
                        "這次冒險，布蘭諾帶上了妻子塞芙和兒子托维到熱帶的一個孤島上進行求生。孤島上潛伏著從未見過的野獸"
                        "，對這一家是一次非常艱難的生存挑戰。人類的使命一直都是讓不可能的事情變可能。",
                        "Man, woman, and son will go to an isolated island in the tropics to survive. The mission of "
                        "mankind has always been to make the impossible possible."}},
     .map = "BigIconUI/sceneditu10",
     .extent = {512, 246, -382.94f, 402.3f, 275.3f, -285},
     .price = 1000,
     .after = {9},
     .days = 50,
     .quests = {StrangeFish, Gouyu},
     .reward = {"夜视能力 +5%", "夜視能力 +5%", "Night Vision +5%"}},
    {.key = 11,
     .info = {.icon = "IconUI/bociwanaSceneIcon",
              .name = {"博茨瓦纳", "博茨瓦納", "Botswana"},
              .story = {"博茨瓦纳位于非洲南部内陆，多草原和沼泽。有丰富的自然资源，同时也潜伏着各种各样的野兽。在这里进"
                        "行生存挑战必须警惕周围的环境，同时注意自己的身体健康，因为这里到处都有危险的东西。",
                        "博茨瓦納位于非洲南部內陸，多草原和沼澤。有豐富的自然資源，同時也潛伏著各種各樣的野獸。在這裏進"
                        "行生存挑戰必須警惕周圍的環境，同時注意自己的身體健康，因爲這裏到處都有危險的東西。",
                        "Botswana is located in the interior of southern Africa, rich in grasslands and swamps. There "
                        "are abundant natural resources, but also various beasts lurking. "}},
     .map = "BigIconUI/sceneditu11",
     .extent = {512, 246, -295.9f, 319.2f, 189.4f, -205.16f},
     .price = 1000,
     .after = {9},
     .days = 50,
     .quests = {StrangeStone, SeeYouAgain},
     .reward = {"工具耐久 +5%", "工具耐久 +5%", "Tool +5% Durable"}},
    {.key = 12,
     .info = {.icon = "IconUI/scene12Icon",
              .name = {"幽冥之地", "幽冥之地", "Ghostdom"},
              .story = {"布兰诺再次来到了梦境，这次与妻子塞芙和儿子托维一起，像是来到了冥界，一个幽冥之地。这可能是一场"
                        "噩梦，在这里有未知的怪兽出没，他必须带领全家在这个地方努力生存。",
                        "布蘭諾再次來到了夢境，這次與妻子塞芙和兒子托维一起，像是來到了冥界，一個幽冥之地。這可能是一場"
                        "噩夢，在這裏有未知的怪獸出沒，他必須帶領全家在這個地方努力生存。",
                        "Brannoc survived in his dream again, this time with his family, as if he had come to the "
                        "ghostdom. It could be a nightmare and he has to lead his family trying to survive."}},
     .map = "BigIconUI/sceneditu12",
     .extent = {512, 260, -347.9f, 356.4f, 195.43f, -243.1f},
     .price = 1100,
     .after = {10},
     .days = 55,
     .quests = {FindAolufei, OldManAgain},
     .reward = {"抗寒能力 +15%", "抗寒能力 +15%", "Cold Resistance +15%"}},
};

// Level 11 lies between these two but is played without the family, so a range test from 10 to 12
// would be wrong. The numbers are not tied to kLevels by the compiler and must be kept in step
// with it by hand.
constexpr int kFamilyLevels[] = {10, 12};

}  // namespace

// Each phrase holds simplified Chinese, traditional Chinese and English, in that order, and
// nothing but position tells them apart. The long stories are adjacent literals that the compiler
// joins without adding anything, so an English piece must carry its own space at the break, while
// a Chinese sentence may be cut anywhere between characters.
constinit const Table<int, SceneInfo> sceneInfoMap{kColumn<kLevels, &Level::info>};
// The number at the end of each picture name equals the level's key, not its place in the list.
// The icon names follow no such pattern.
constinit const Table<int, std::string_view> sceneDituMap{kColumn<kLevels, &Level::map>};
// The two axes have different scales, so each must be converted on its own. In level 1, 500 units
// span 82.5 + 188.7 = 271.2 of world x, but 194 units span 52.2 + 88.6 = 140.8 of world z. World x
// = 0 then lies 188.7 / 271.2 * 500, about 348 units from the left edge, and z = 0 lies 52.2 /
// 140.8 * 194, about 72 units from the top. In every row top is larger than bottom, so z falls as
// one moves down the picture.
constinit const Table<int, MapExtent> sceneDituWHMap{kColumn<kLevels, &Level::extent>};
// Prices never fall from one row to the next, but they can repeat: levels 10 and 11 both cost
// 1000. A price therefore does not identify a level.
constinit const Table<int, int> sceneBuyMap{kColumn<kLevels, &Level::price>};
// When a list has two entries, both must be done, as for level 2. A walk back through the
// prerequisites ends at 0, and that number has to be handled before it is looked up here, since it
// has no row.
constinit const Table<int, SmallList<int, 2>> sceneNeedFinishMap{kColumn<kLevels, &Level::after>};
// The days grow with the listing order, from 5 in level 1 to 55 in level 12, with ties at 25 for
// levels 6 and 7 and at 50 for levels 10 and 11.
constinit const Table<int, int> sceneMainTaskDayMap{kColumn<kLevels, &Level::days>};
// Every level has exactly two quest lines, so a reader can take both without checking a count.
// Swapping a pair changes the order on screen.
constinit const Table<int, std::array<HideTask, 2>> sceneHideTaskMap{kColumn<kLevels, &Level::quests>};
// This is wording for the player, with the amount written out in all three languages. If a reward
// changes, its figure has to be edited three times, as with the +100 of level 1.
constinit const Table<int, Phrase> scenePerfectJiangliMap{kColumn<kLevels, &Level::reward>};
// A group answers only whether a level belongs to it. A level that is absent, such as 11 or the
// training level, simply counts as one without the family.
constinit const Group<int> familyScene{kFamilyLevels};

}  // namespace Constants
