/*
 * Holds the fixed facts of the hidden quest lines in one constant table and finds a line by using
 * its enum value as the index. A check at compile time keeps table and enum in step, so the lookup
 * needs no search. IsFinished in the header compares a stage with the final stage stored here.
 */
#include "quests/HideTaskContants.h"

#include <iterator>

namespace HideTaskContants {
namespace {

// Entries must stand in the order of HideTask, and the phrases in the order Simplified Chinese,
// Traditional Chinese, English. The number is the first stage that counts as finished: HelpOldMan
// is unfinished at 9 and finished at 10, and Catch100Longxia needs 101, not 100.
constexpr Line kLines[] = {
    {HideTask::CatchTurtle, 2, "MeatUI/JiayuMeatFresh", {"捕捉甲鱼", "捕捉甲魚", "Catch Turtle"}},
    {HideTask::HelpOldMan, 10, "IconUI/dogIcon", {"老者的求助", "老者的求助", "Help The Old Man"}},
    {HideTask::SecretWater, 2, "IconUI/drinkInRiverIcon", {"神秘的水源", "神秘的水源", "Secret Water"}},
    {HideTask::HelpChuansanjia, 2, "IconUI/chuansanjiaIcon", {"帮助穿山甲", "幫助穿山甲", "Help The Pangolin"}},
    {HideTask::CookHaixianDacan, 2, "CookUI/CookHaixianDacan", {"烹饪海鲜大餐", "烹饪海鮮大餐", "Seafood Dinner"}},
    {HideTask::FindSeaStar, 5, "IconUI/haixingIcon", {"收集5颗海星", "收集5顆海星", "Get 5 Starfishs"}},
    {HideTask::Catch100Longxia,
     101,
     "MeatUI/xiaolongxiaFresh",
     {"捕捉100只小龙虾", "捕捉100只小龍蝦", "Capture 100 Crayfishes"}},
    {HideTask::TasteOfHoney, 2, "FoodUI/fengmiIcon", {"蜂蜜的诱惑", "蜂蜜的誘惑", "The Taste Of Honey"}},
    {HideTask::GaoshanStones,
     15,
     "IconUI/gaoshanStoneSign1",
     {"高山上的秘密", "高山上的秘密", "Secret On The Mountain"}},
    {HideTask::TurtleFindMother, 5, "IconUI/bigwuguiIcon", {"小乌龟找妈妈", "小烏龜找媽媽", "Turtles' Home"}},
    {HideTask::DibaoTianxing, 5, "IconUI/shenmilajiaoIcon", {"神秘的辣椒", "神秘的辣椒", "Mysterious Pepper"}},
    {HideTask::SaintSeiya, 18, "IconUI/shiergongIcon", {"黄道十二宫", "黃道十二宮", "Signs Of The Zodiac"}},
    {HideTask::SevenBaoshi, 7, "CailiaoUI/greenBaoshiIcon", {"七颗宝石", "七顆寶石", "Seven Gems"}},
    {HideTask::SevenHulu, 17, "TaskUI/huluPackageIcon", {"七色葫芦", "七色葫蘆", "Seven Calabashes"}},
    {HideTask::TreasureMap, 9, "TaskUI/cangbaotuIcon", {"一张藏宝图", "一張藏寶圖", "A Treasure Map"}},
    {HideTask::Odin, 16, "TaskUI/aodingBaoshiIcon", {"奥丁蓝宝石", "奧丁藍寶石", "Odin Sapphire"}},
    {HideTask::BigCaomei, 10, "TaskUI/bigCaomeiTaskIcon", {"神奇的花", "神奇的花", "Magic Flower"}},
    {HideTask::Dahan, 5, "TaskUI/bihuaIcon", {"壁画", "壁畫", "Fresco"}},
    {HideTask::StrangeFish, 12, "TaskUI/HungryMeirenYuUI", {"奇怪的鱼", "奇怪的魚", "Strange Fish"}},
    {HideTask::Gouyu, 8, "TaskUI/gouyuIcon", {"勾玉", "勾玉", "Gogok"}},
    {HideTask::StrangeStone, 5, "IconUI/animalStoneIcon", {"奇怪的石头", "奇怪的石頭", "Strange Stone"}},
    {HideTask::SeeYouAgain, 5, "IconUI/chuansanjiaIcon", {"久别重逢", "久別重逢", "See You Again"}},
    {HideTask::FindAolufei, 7, "TaskUI/shuqinIcon", {"寻找奥路菲", "尋找奧路菲", "Find Orpheus"}},
    {HideTask::OldManAgain, 6, "TaskUI/chibaIcon", {"杯水之恩", "杯水之恩", "Previous Kindness"}},
};

// HelpOldMan has the value 1 and must be at kLines[1]; two swapped entries or a gap stop the
// build.
constexpr bool IsInOrder() {
    for (size_t i = 0; i < std::size(kLines); ++i) {
        if (static_cast<size_t>(kLines[i].task) != i) return false;
    }
    // The loop alone would accept a table cut short at its end. This names the last line, so it
    // must change when a line is added after OldManAgain.
    return kLines[std::size(kLines) - 1].task == HideTask::OldManAgain;
}
static_assert(IsInOrder());

}  // namespace

// There is no range check, so task must be a real enumerator. The reference points into the
// constant table and stays valid for the whole run.
const Line& Of(HideTask task) {
    return kLines[static_cast<size_t>(task)];
}

}  // namespace HideTaskContants
