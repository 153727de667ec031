/*
 * Turns a quest line and its stage into the words and the icon the HUD shows. The icon and the
 * menu name come from the line's definition in HideTaskContants and do not depend on the stage.
 * The board's title and description come from the two tables below, which Find searches from the
 * top for the first row whose line and stage range fit. A new line therefore needs a row in each
 * table as well as its definition, or its board stays without text.
 */
#include "quests/HideTaskUtil.h"

#include <limits>
#include <span>

#include "core/LangUtil.h"
#include "quests/HideTaskContants.h"

namespace HideTaskUtil {
namespace {

// Serves as an inclusive upper bound: even a stage equal to the largest int still fits a row that
// ends here.
constexpr int kNoLimit = std::numeric_limits<int>::max();

/// The first row that fits is taken, so a line's row for all other stages comes last.
struct StageText {
    // Rows are filled in by position. Two swapped bounds would still compile, but a range such as
    // 8 to 6 fits no stage, so the search would pass over that row and land on the line's general
    // one.
    HideTask task;
    // The three wordings stand in the order simplified Chinese, traditional Chinese, English. A
    // placeholder has to appear in all three, or the number is lost in one language.
    Phrase text;  ///< {0} is the stage and {1} the one after it.
    // Both ends are included, so a row for one stage repeats its number, as in 3, 3. Left out,
    // they cover 0 upwards; a negative stage fits no row. Giving only the first bound leaves the
    // row open at the top.
    int from = 0, to = kNoLimit;
};

// HelpOldMan shows how the ranges work: stages 2 to 5 have a title each, 6 to 8 share "Bring the
// dog back", 9 is the burial, and stages 1 and 10 fall through to "Help the old man". FindSeaStar
// counts one ahead, so stage 1 reads No.2 and stage 4 reads No.5, while stage 5 drops to the
// general title. Catch100Longxia prints the stage itself, from No.1 to No.100. TurtleFindMother
// has no title of its own for stage 2, which takes the general one.
constexpr StageText kTitles[] = {
    {HideTask::CatchTurtle, {"捕捉甲鱼", "捕捉甲魚", "Catch the turtle"}},
    {HideTask::HelpOldMan, {"寻找爱犬", "尋找愛犬", "Find the dog"}, 2, 2},
    {HideTask::HelpOldMan, {"给狗喝水", "給狗喝水", "Give the dog some water"}, 3, 3},
    {HideTask::HelpOldMan, {"给狗吃肉", "給狗吃肉", "Give the dog some meat"}, 4, 4},
    {HideTask::HelpOldMan, {"给狗包扎伤口", "給狗包紮傷口", "Treat the dog"}, 5, 5},
    {HideTask::HelpOldMan, {"将狗带回老者身边", "將狗帶回老者身邊", "Bring the dog back"}, 6, 8},
    {HideTask::HelpOldMan, {"埋葬老人", "埋葬老人", "Bury the old man"}, 9, 9},
    {HideTask::HelpOldMan, {"帮助老者", "幫助老者", "Help the old man"}},
    {HideTask::SecretWater, {"奇怪的水坑", "奇怪的水坑", "The secret water"}},
    {HideTask::HelpChuansanjia, {"帮助穿山甲", "幫助穿山甲", "Help the pangolin"}},
    {HideTask::CookHaixianDacan, {"海鲜大餐", "海鮮大餐", "Seafood dinner"}},
    {HideTask::FindSeaStar, {"收集第{1}颗海星", "收集第{1}顆海星", "Get the No.{1} starfish"}, 1, 4},
    {HideTask::FindSeaStar, {"收集5颗海星", "收集5顆海星", "Get 5 starfishs"}},
    {HideTask::Catch100Longxia, {"捕捉第{0}只小龙虾", "捕捉第{0}只小龍蝦", "Capture the No.{0} crayfish"}, 1, 100},
    {HideTask::Catch100Longxia, {"捕捉100只小龙虾", "捕捉100只小龍蝦", "Capture 100 crayfishes"}},
    {HideTask::TasteOfHoney, {"蜂蜜的诱惑", "蜂蜜的誘惑", "The taste of honey"}},
    {HideTask::GaoshanStones, {"高山上的秘密", "高山上的秘密", "Secret on the mountain"}},
    {HideTask::TurtleFindMother, {"查看一下什么情况", "查看一下什麽情況", "See what's there"}, 1, 1},
    {HideTask::TurtleFindMother, {"寻找第四只乌龟", "尋找第四只烏龜", "Looking for the fourth turtle"}, 3, 3},
    {HideTask::TurtleFindMother, {"帮助乌龟回家", "幫助烏龜回家", "Turtles' home"}, 4, 4},
    {HideTask::TurtleFindMother, {"帮助这些乌龟", "幫助這些烏龜", "Help these turtles"}},
    {HideTask::DibaoTianxing, {"神秘的辣椒", "神秘的辣椒", "Mysterious pepper"}},
    {HideTask::SaintSeiya, {"黄道十二宫", "黃道十二宮", "Signs of the zodiac"}},
    {HideTask::SevenBaoshi, {"七颗宝石", "七顆寶石", "Seven gems"}},
    {HideTask::SevenHulu, {"七色葫芦", "七色葫蘆", "Seven calabashes"}},
    {HideTask::TreasureMap, {"一张藏宝图", "一張藏寶圖", "A treasure map"}},
    {HideTask::Odin, {"奥丁蓝宝石", "奧丁藍寶石", "Odin Sapphire"}},
    {HideTask::BigCaomei, {"神奇的花", "神奇的花", "Magic Flower"}},
    {HideTask::Dahan, {"远古壁画", "遠古壁畫", "Fresco"}},
    {HideTask::StrangeFish, {"奇怪的鱼", "奇怪的魚", "Strange Fish"}},
    {HideTask::Gouyu, {"勾玉", "勾玉", "Gogok"}},
    {HideTask::StrangeStone, {"奇怪的石头", "奇怪的石頭", "Strange Stone"}},
    {HideTask::SeeYouAgain, {"久别重逢", "久別重逢", "See You Again"}},
    {HideTask::FindAolufei, {"寻找奥路菲", "尋找奧路菲", "Find Orpheus"}},
    {HideTask::OldManAgain, {"杯水之恩", "杯水之恩", "Previous Kindness"}},
};

// The ranges here are separate from those of the titles and need not agree with them. HelpOldMan
// has its own text for stage 1, where the title is still the general one, and TurtleFindMother at
// stage 4 has its own title but the general description. OldManAgain changes at stage 4: stages 0
// to 3 tell of the soul that needs something to possess, 4 and later of the lost instrument. No
// text here has a placeholder, so the stage only picks the row.
constexpr StageText kContents[] = {
    {HideTask::CatchTurtle,
     {"丛林深处的池塘里有个神秘的水洞，里面可能住着一只大甲鱼。我想设法捉住它。这种动物对人非常警觉，用竹叉基本不可能捉"
      "到，得另想办法。",
      "叢林深處的池塘裡有個神秘的水洞，裡面可能住著一隻大甲魚。我想設法捉住牠。這種動物對人非常警覺，用竹叉基本不可能捉"
      "到，得另想辦法。",
      "There is a mysterious puddle in the pond deep in the jungle, which may have a large turtle. I want to find a "
      "way to catch it. These animals are very sensitive to people. It is basically impossible to catch them with "
      "bamboo forks. I have to think of another way."}},
    {HideTask::HelpOldMan,
     {"老人伤得很重，躺在树下几乎说不出话，应该好几天没喝水了。我得用容器装些水给他喝。",
      "老人傷得很重，躺在樹下幾乎說不出話，應該好幾天沒喝水了。我得用容器裝些水給他喝。",
      "The old man was very seriously injured. He could barely speak under the tree. It should be no water for a few "
      "days. I need to use a container to pour some water for him to drink."},
     1,
     1},
    {HideTask::HelpOldMan,
     {"老人说他和他的狗在路上遭到狼群袭击，不幸走散了。他们最后一次在一起是在东边。",
      "老人說他和他的狗在路上遭到狼群襲擊，不幸走散了。他們最後一次在一起是在東邊。",
      "The old man said that he and his dog were attacked by wolves on the way, and unfortunately separated from the "
      "dog. The last time they were together was in the east."},
     2,
     2},
    {HideTask::HelpOldMan,
     {"狗也受了伤，看起来非常渴。我得给它找点水。", "狗也受了傷，看起來非常渴。我得給牠找點水。",
      "The dog is also injured and looks very thirsty. I have to find some water for it."},
     3,
     3},
    {HideTask::HelpOldMan,
     {"狗喝完了水，但它已经好几天没吃东西了。我得给它找点肉。",
      "狗喝完了水，但牠已經好幾天沒吃東西了。我得給牠找點肉。",
      "The dog finished drinking water, but it has not eaten for several days. I have to find some meat for it."},
     4,
     4},
    {HideTask::HelpOldMan,
     {"狗的腿受伤了，需要准备生姜、藤条和大叶片。", "狗的腿受傷了，需要準備生薑、藤條和大葉片。",
      "The dog's leg was injured and needed to be prepared for ginger, rattan, and large leaves."},
     5,
     5},
    {HideTask::HelpOldMan,
     {"狗勉强能走了，虽然走得很慢。现在带它去见主人吧。", "狗勉強能走了，雖然走得很慢。現在帶牠去見主人吧。",
      "The dog has barely been able to leave, although it is very slow, now take it to see its owner."},
     6,
     8},
    {HideTask::HelpOldMan,
     {"可怜的老人最终没能见到他的狗就去世了，可怜的狗一定会想念主人。给老人建一座简单的坟，把他葬在这里吧。",
      "可憐的老人最終沒能見到他的狗就去世了，可憐的狗一定會想念主人。給老人建一座簡單的墳，把他葬在這裡吧。",
      "The poor old man did not see his dog in the end, and he died. The poor dog would miss his master. Build a "
      "simple grave for the old man and bury it here."},
     9,
     9},
    {HideTask::HelpOldMan, {"帮助老者。", "幫助老者。", "Help the old man."}},
    {HideTask::SecretWater,
     {"这里有一处古老的遗迹，干涸的水坑旁有个奇怪的符号，好像在哪里见过。",
      "這裡有一處古老的遺跡，乾涸的水坑旁有個奇怪的符號，好像在哪裡見過。",
      "There is an ancient ruin here, and there is a strange symbol next to this dry puddle that seems to have been "
      "seen."}},
    {HideTask::HelpChuansanjia,
     {"穿山甲是濒危动物，残忍的人们却肆意捕捉它们。我一定要帮这只穿山甲脱困，让它活下去。它被一块坚硬的岩石压住了，岩石"
      "长期日晒十分坚固，也许下雨天更容易敲碎。",
      "穿山甲是瀕危動物，殘忍的人們卻肆意捕捉牠們。我一定要幫這隻穿山甲脫困，讓牠活下去。牠被一塊堅硬的岩石壓住了，岩石"
      "長期日曬十分堅固，也許下雨天更容易敲碎。",
      "Pangolin is an endangered animal. Cruel people have unrestricted capture of them. I must help this pangolin to "
      "get out of trouble and let it survive. It was crushed by this sturdy rock, which has been very strong in the "
      "sun for a long time and may be easier to break on rainy days."}},
    {HideTask::CookHaixianDacan,
     {"在这座岛上我居然捉到了大龙虾，再配上岛上其他丰富的食材，就能做一顿海鲜大餐了。",
      "在這座島上我居然捉到了大龍蝦，再配上島上其他豐富的食材，就能做一頓海鮮大餐了。",
      "On this island, I actually caught the big lobster, then I added the other rich ingredients on the island to "
      "cook a seafood dinner."}},
    {HideTask::FindSeaStar,
     {"海洋里有各种各样的生物，而我总喜欢收集东西，比如漂亮的海星。我想去岛上的各处海滩看看，能不能集齐5颗海星。",
      "海洋裡有各種各樣的生物，而我總喜歡收集東西，比如漂亮的海星。我想去島上的各處海灘看看，能不能集齊5顆海星。",
      "There are all kinds of creatures in the ocean, and I have a desire to collect many things, such as beautiful "
      "starfish. I want to go to the beaches on this island to find out if I can collect 5 starfish."}},
    {HideTask::Catch100Longxia,
     {"小龙虾在这种环境里繁殖极快，严重破坏了食物链。多捉一些吧……目标100只。",
      "小龍蝦在這種環境裡繁殖極快，嚴重破壞了食物鏈。多捉一些吧……目標100隻。",
      "Crayfish breed very quickly in this environment, seriously damaging the food chain. Capture more... Target "
      "100."}},
    {HideTask::TasteOfHoney,
     {"在这片潮湿的沼泽里发现了一个蜂巢，也许能弄到些蜂蜜，可是这里很难找到花。嗯……好像有个地方可以采到花。",
      "在這片潮濕的沼澤裡發現了一個蜂巢，也許能弄到些蜂蜜，可是這裡很難找到花。嗯……好像有個地方可以採到花。",
      "A honeycomb was found in this wet swamp, and if possible, some honey can be obtained, but it is difficult to "
      "find flowers here. Well... there seems to be a place where flowers can be collected."}},
    {HideTask::GaoshanStones,
     {"地上有个奇怪又眼熟的图案，不知道藏着什么秘密。这里像是祭祀的地方，好好观察一下吧。",
      "地上有個奇怪又眼熟的圖案，不知道藏著什麼秘密。這裡像是祭祀的地方，好好觀察一下吧。",
      "There is a strange and familiar figure on the ground, I don't know what secrets are hidden here. It is like a "
      "place of sacrifice. Have a good look at this strange place."}},
    {HideTask::TurtleFindMother,
     {"好像还少一只小乌龟，它应该是迷路了。到附近找找看。", "好像還少一隻小烏龜，牠應該是迷路了。到附近找找看。",
      "It seems that there is still a small turtle missing, it should be lost. Explore around to find it."},
     3,
     3},
    {HideTask::TurtleFindMother,
     {"那头熊好像在盯着什么东西，过去看看。", "那頭熊好像在盯著什麼東西，過去看看。",
      "The bear seemed to be watching something. Go there and hava a look."},
     1,
     1},
    {HideTask::TurtleFindMother,
     {"可怜的小乌龟们可能找不到回家的路了。找到它们的家，把它们放回去。",
      "可憐的小烏龜們可能找不到回家的路了。找到牠們的家，把牠們放回去。",
      "The poor turtles may be lost their way to home. Find their home and let them go."}},
    {HideTask::DibaoTianxing,
     {"这种地方竟然长着一株辣椒，其中一定有什么秘密。", "這種地方竟然長著一株辣椒，其中一定有什麼秘密。",
      "This is a pepper growing in this place, and there must be some secrets in it."}},
    {HideTask::SaintSeiya,
     {"我的梦里有黄道十二宫。我要解开它的秘密，像勇士一样登上十二宫之巅。",
      "我的夢裡有黃道十二宮。我要解開它的秘密，像勇士一樣登上十二宮之巔。",
      "In my dream, there is a zodiac, I want to crack its secret, like a saint go to the top of the zodiac."}},
    {HideTask::SevenBaoshi,
     {"帕劳的海洋孕育了七颗宝石，散落在不同的地方。想征服大海，就先找到它们。",
      "帛琉的海洋孕育了七顆寶石，散落在不同的地方。想征服大海，就先找到它們。",
      "Seven gems have been born in the oceans of Palau, which are distributed in different places. If you want to "
      "conquer the sea, find them first."}},
    {HideTask::SevenHulu,
     {"神秘的葫芦生长在帕劳的各个角落，也许能找到什么宝物。", "神秘的葫蘆生長在帛琉的各個角落，也許能找到什麼寶物。",
      "The mysterious calabashes grow in different parts of the Palau. May be able to find some treasure."}},
    {HideTask::TreasureMap,
     {"我意外发现了这张画着动植物的藏宝图，感觉这座雪山里藏着宝藏。",
      "我意外發現了這張畫著動植物的藏寶圖，感覺這座雪山裡藏著寶藏。",
      "I was surprised to find this treasure map with some animals and plants, and I felt some treasures in this snowy "
      "mountain."}},
    {HideTask::Odin,
     {"奥丁神像上有七个宝石孔，放上七颗奥丁蓝宝石，应该会发生不可思议的事。",
      "奧丁神像上有七個寶石孔，放上七顆奧丁藍寶石，應該會發生不可思議的事。",
      "There are seven gemstone holes in the Odin statue, put on the seven Odin sapphires should trigger an incredible "
      "thing."}},
    {HideTask::BigCaomei,
     {"如此恶劣的环境里，竟然开着一朵美丽的花。", "如此惡劣的環境裡，竟然開著一朵美麗的花。",
      "There is a beautiful flower in such a harsh environment."}},
    {HideTask::Dahan,
     {"巨大的石壁上有一幅壁画，坐着的人是一位蒙古英雄。这里有什么秘密等着解开吗？",
      "巨大的石壁上有一幅壁畫，坐著的人是一位蒙古英雄。這裡有什麼秘密等著解開嗎？",
      "There is a fresco on the huge stone wall. The person sitting is a hero of Mongolia. Is there any secret here to "
      "unravel?"}},
    {HideTask::StrangeFish,
     {"一条非常奇怪的鱼，硬邦邦的。也许它能帮我找到不可思议的东西。",
      "一條非常奇怪的魚，硬邦邦的。也許牠能幫我找到不可思議的東西。",
      "A very strange fish, very hard. Maybe it can help to find something incredible."}},
    {HideTask::Gouyu,
     {"勾玉散发着神圣的魔力，指引我去揭开岛上的神奇事物。我也许会身陷险境，也许会得到宝物。",
      "勾玉散發著神聖的魔力，指引我去揭開島上的神奇事物。我也許會身陷險境，也許會得到寶物。",
      "The Gogok exudes a kind of sacred magic, guiding me to unlock some magical things on this island. I may be in a "
      "dangerous situation or I will get some treasures."}},
    {HideTask::StrangeStone,
     {"猴子扔下了一块形状古怪的石头，也许这里藏着什么秘密，需要用到它。",
      "猴子扔下了一塊形狀古怪的石頭，也許這裡藏著什麼秘密，需要用到它。",
      "The monkey threw down a very strange stone, this stone is strange in shape, maybe there is some secret hidden "
      "in this place that needs to be used."}},
    {HideTask::SeeYouAgain,
     {"太神奇了！这不就是当初被岩石压住的那只穿山甲吗？这次我还要再救它一回，不知道它会带来什么惊喜。",
      "太神奇了！這不就是當初被岩石壓住的那隻穿山甲嗎？這次我還要再救牠一回，不知道牠會帶來什麼驚喜。",
      "amazing! Isn't this pangolin stuck in the rock at that time? I need to save it again this time. I don't know "
      "what kind of surprise it will bring."}},
    {HideTask::FindAolufei,
     {"一位下半身被石化的美丽女子在寻找她的丈夫奥路菲，他为了帮她脱困去了远方。",
      "一位下半身被石化的美麗女子在尋找她的丈夫奧路菲，他為了幫她脫困去了遠方。",
      "A beautiful woman whose lower body was petrified, she was looking for her husband Orpheus, who went far away to "
      "help her find a way out of trouble."}},
    {HideTask::OldManAgain,
     {"老人非常感激我完成了他的遗愿。他生前是位乐师，在这里遗失了一件珍贵的乐器，也许对我有用。",
      "老人非常感激我完成了他的遺願。他生前是位樂師，在這裡遺失了一件珍貴的樂器，也許對我有用。",
      "The old man was very grateful because I fulfilled his last wish, he was a musician and lost a precious "
      "instrument here, and it may be useful to me."},
     4,
     kNoLimit},
    {HideTask::OldManAgain,
     {"我曾帮助过的那位老人，灵魂就在这幽冥之中。他很想见他的狗，我需要一件东西让他附身，带他去见它。",
      "我曾幫助過的那位老人，靈魂就在這幽冥之中。他很想見他的狗，我需要一件東西讓他附身，帶他去見牠。",
      "In the underworld, The soul of the old man who I helped him is there. He wanted to see his dog very much, and I "
      "need something to let him possess and bring him to the dog."}},
};

// Both tables go through this one search; the span lets it take arrays of different lengths. The
// walk from the top is what makes the order of the rows matter: a general row placed above the
// special ones of its line would hide them, since it fits from stage 0 to the largest int. Rows
// whose ranges do not overlap may stand in either order.
std::string Find(std::span<const StageText> rows, HideTask task, int end) {
    for (const StageText& row : rows) {
        // Each text gets both numbers and uses the one it names: at stage 2 of FindSeaStar, {1} is
        // 3, giving "Get the No.3 starfish". The sum is made in long long, because a general row
        // also accepts the largest int, and adding 1 to that as an int would overflow, which is
        // undefined.
        if (row.task == task && end >= row.from && end <= row.to) return LangUtil::Format(row.text, end, end + 1LL);
    }
    // Reached for a negative stage or for a line without a row. The caller gets an empty string
    // and no error, so a forgotten row shows up only as a blank text.
    return {};
}

}  // namespace

// HideTaskSmallItem asks for this when it is given its line. The image depends on the line alone,
// so a row keeps its icon while its stage moves on.
engine::Sprite GetTaskIconSprite(HideTask task) {
    return engine::Sprite::Load(HideTaskContants::Of(task).hideTaskIcon);
}

// This name is kept in the line's definition, apart from kTitles, so rewording one leaves the
// other as it was. HelpOldMan, for one, goes by a single name here while its board title changes
// from step to step.
std::string GetTaskNameMenuTitle(HideTask task) {
    return LangUtil::Pick(HideTaskContants::Of(task).hideTaskTitle);
}

std::string GetTaskNameTaskTitle(HideTask task, int end) {
    return Find(kTitles, task, end);
}

// Give it the same stage as the title, since the two are looked up apart: for HelpOldMan, stage 5
// pairs "Treat the dog" with the text that names ginger, rattan and large leaves.
std::string GetTaskNameContent(HideTask task, int end) {
    return Find(kContents, task, end);
}

}  // namespace HideTaskUtil
