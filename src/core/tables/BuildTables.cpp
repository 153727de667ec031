/*
 * Holds the lookup tables for what the player builds: the template to show, the item that a build
 * yields, and which kinds are garments or traps. The raw rows sit in constexpr arrays that only
 * this source can see, and the tables at the end wrap them for the rest of the program. Traps are
 * described once, as records, from which kColumn cuts two tables. A trap can thus be followed both
 * ways: trapBuildMap leads from the item to the build, and stayBuildMap from the build back to the
 * item.
 */
#include "core/tables/BuildTables.h"

#include "core/tables/Column.h"

namespace Constants {
namespace {

using enum BuildThing;

// One trap item with its build kind and template side by side. kColumn pairs `key` with one other
// member, so the field used for lookup has to keep that name.
struct Trap {
    Wuping key;
    BuildThing build;
    // A view of a string literal, which lasts as long as the program, so nothing has to own the
    // text.
    std::string_view prefab;
};

// The paths are spelled out because they can't be derived from the names: GreenHouse is Yingdi1
// and Boat is SeaBoat. No key here is also a key of kStayBuildMap. Trap kinds such as SnowTrap,
// which have no row in kTraps, get their template from this list.
constexpr std::pair<BuildThing, std::string_view> kBuilds[] = {
    {Fire, "Prefab/Build/Fire"},
    {Guolvqi, "Prefab/Build/Guolvqi"},
    {Lubiao, "Prefab/Build/Lubiao"},
    {Fengbiao, "Prefab/Build/Fengbiao"},
    {GreenHouse, "Prefab/Build/Yingdi1"},
    {StoneHouse, "Prefab/Build/Yingdi2"},
    {YunshanLeafHouse, "Prefab/Build/Yingdi3"},
    {PobuHouse, "Prefab/Build/Yingdi4"},
    {SnowHouse, "Prefab/Build/Yingdi5"},
    {PiwuHouse, "Prefab/Build/Yingdi6"},
    {Barrior, "Prefab/Build/Barrior"},
    {WannengTrap, "Prefab/Build/WannengTrap"},
    {DangerTrap, "Prefab/Build/DangerTrap"},
    {Boat, "Prefab/Build/SeaBoat"},
    {SnowTrap, "Prefab/Build/SnowTrap"},
    {FamilyHouse, "Prefab/Build/YingdiFamily"},
    {LudouGrassTrap, "Prefab/Build/LudouGrassTrap"},
    {ShanlanWood, "Prefab/Build/ShanlanWood"},
    {ShanlanStone, "Prefab/Build/ShanlanStone"},
    {ShanlanSnow, "Prefab/Build/ShanlanSnow"},
    {HeliTrap, "Prefab/Build/HeliTrap"},
};

// A bare name is a BuildThing, while the item needs its Wuping:: prefix, because the two enums
// share names such as XiaTrap. The trap rows are the reverse of those in kTraps, so a new trap
// needs a row in both for the way back to work.
constexpr std::pair<BuildThing, Wuping> kStayBuildMap[] = {
    {XiaTrap, Wuping::XiaTrap},
    {SmallWaterTrap, Wuping::SmallWaterTrap},
    {SmallBirdTrap, Wuping::SmallBirdTrap},
    {BigWaterTrap, Wuping::BigWaterTrap},
    {BigBirdTrap, Wuping::BigBirdTrap},
    {StoneTrap, Wuping::StoneTrap},
    {BigAnimalTrap, Wuping::BigAnimalTrap},
    {YeziTrap, Wuping::YeziTrap},
    {SnakeTrap, Wuping::SnakeTrap},
    {XiyiTrap, Wuping::XiyiTrap},
    {SharkTrap, Wuping::SharkTrap},
    {BambooBox, Wuping::BambooBox},
    {ShupiBox, Wuping::ShupiBox},
    {BambooBoxWithWater, Wuping::BambooBoxWithWater},
    {CookSenlinShanzhen, Wuping::CookSenlinShanzhen},
    {CookShengjiangHongmeiTang, Wuping::CookShengjiangHongmeiTang},
    {CookWaterFish, Wuping::CookWaterFish},
    {CookTuziDunZushun, Wuping::CookTuziDunZushun},
    {CookSanjiDunMogu, Wuping::CookSanjiDunMogu},
    {CookFrogZhou, Wuping::CookFrogZhou},
    {CookXunRou, Wuping::CookXunRou},
    {CookShala, Wuping::CookShala},
    {CookPidan, Wuping::CookPidan},
    {CookShanjiDunYeguo, Wuping::CookShanjiDunYeguo},
    {CookTurouDunYeguo, Wuping::CookTurouDunYeguo},
    {CookWaterLuyu, Wuping::CookWaterLuyu},
    {CookSeaBirdDinner, Wuping::CookSeaBirdDinner},
    {CookZhusunDunYunai, Wuping::CookZhusunDunYunai},
    {CookSercetPangxie, Wuping::CookSercetPangxie},
    {CookDelisLongxia, Wuping::CookDelisLongxia},
    {CookHaixianDacan, Wuping::CookHaixianDacan},
    {CookMalaXiaolongxia, Wuping::CookMalaXiaolongxia},
    {CookHexianhui, Wuping::CookHexianhui},
    {CookYeyaDunZushun, Wuping::CookYeyaDunZushun},
    {CookYeweiYunaiZhou, Wuping::CookYeweiYunaiZhou},
    {CookFengmiBing, Wuping::CookFengmiBing},
    {CookFengmiJiang, Wuping::CookFengmiJiang},
    {CookRenshentang, Wuping::CookRenshentang},
    {CookLanmeiShala, Wuping::CookLanmeiShala},
    {CookZhushunShu, Wuping::CookZhushunShu},
    {CookSnakeDunBie, Wuping::CookSnakeDunBie},
    {CookGaoshanDunyu, Wuping::CookGaoshanDunyu},
    {CookLanmeiXierouGao, Wuping::CookLanmeiXierouGao},
    {SkinGood, Wuping::SkinGood},
    {BadPiyi, Wuping::BadPiyi},
    {GoodPiyi, Wuping::GoodPiyi},
    {WolfPiyi, Wuping::WolfPiyi},
    {EyuPiyi, Wuping::EyuPiyi},
    {BearPiyi, Wuping::BearPiyi},
    {Douli, Wuping::Douli},
    {Shipin, Wuping::Shipin},
    {RainClothes, Wuping::RainClothes},
    {Hutui, Wuping::Hutui},
    {Shoe, Wuping::Shoe},
    {CookHaiyangkuizeng, Wuping::CookHaiyangkuizeng},
    {CookHuluobo, Wuping::CookHuluobo},
    {CookLingzhi, Wuping::CookLingzhi},
    {CookSeafish, Wuping::CookSeafish},
    {CookTudoubing, Wuping::CookTudoubing},
    {CookShexitunguo, Wuping::CookShexitunguo},
    {CookSuanrongqiezi, Wuping::CookSuanrongqiezi},
    {CookSuanrongkaohaixian, Wuping::CookSuanrongkaohaixian},
    {CookSanzhisongshu, Wuping::CookSanzhisongshu},
    {CookMushuyunai, Wuping::CookMushuyunai},
    {CookCishen, Wuping::CookCishen},
    {CookSnowDunyu, Wuping::CookSnowDunyu},
    {CookXuelianYaotang, Wuping::CookXuelianYaotang},
    {CookXiaoxiyiRouchuan, Wuping::CookXiaoxiyiRouchuan},
    {CookYeyuTang, Wuping::CookYeyuTang},
    {CookKaoquanshu, Wuping::CookKaoquanshu},
    {CookTangjiangcaoCha, Wuping::CookTangjiangcaoCha},
    {CookYeziji, Wuping::CookYeziji},
    {CookLudouHanbao, Wuping::CookLudouHanbao},
    {CookKaoyudacan, Wuping::CookKaoyudacan},
    {CookJianguoshala, Wuping::CookJianguoshala},
    {JieduJi, Wuping::JieduJi},
    {CookBaimuerShala, Wuping::CookBaimuerShala},
    {CookShechiKaochuan, Wuping::CookShechiKaochuan},
    {CookShibanMoguRou, Wuping::CookShibanMoguRou},
};

// Each garment also has a row in kStayBuildMap, which gives its item. SkinGood stands beside them
// there but is not in this group.
constexpr BuildThing kClothesBuild[] = {
    BadPiyi, GoodPiyi, WolfPiyi, EyuPiyi, BearPiyi, Douli, Shipin, RainClothes, Hutui, Shoe,
};

// Has to stay at namespace scope or be static, since kColumn takes the array by reference as a
// template argument, which needs static storage.
constexpr Trap kTraps[] = {
    {Wuping::SmallWaterTrap, SmallWaterTrap, "Prefab/Trap/SmallWaterTrap"},
    {Wuping::XiaTrap, XiaTrap, "Prefab/Trap/XiaTrap"},
    {Wuping::SmallBirdTrap, SmallBirdTrap, "Prefab/Trap/SmallBirdTrap"},
    {Wuping::BigWaterTrap, BigWaterTrap, "Prefab/Trap/BigWaterTrap"},
    {Wuping::BigBirdTrap, BigBirdTrap, "Prefab/Trap/BigBirdTrap"},
    {Wuping::StoneTrap, StoneTrap, "Prefab/Trap/StoneTrap"},
    {Wuping::BigAnimalTrap, BigAnimalTrap, "Prefab/Trap/BigAnimalTrap"},
    {Wuping::YeziTrap, YeziTrap, "Prefab/Trap/YeziTrap"},
    {Wuping::SnakeTrap, SnakeTrap, "Prefab/Trap/SnakeTrap"},
    {Wuping::XiyiTrap, XiyiTrap, "Prefab/Trap/XiyiTrap"},
    {Wuping::SharkTrap, SharkTrap, "Prefab/Trap/SharkTrap"},
};

}  // namespace

// constinit makes the build fail unless the table can be set up at compile time, so start-up code
// elsewhere can't meet it before it is filled. The extern declaration in the header is what gives
// these const objects external linkage.
constinit const Table<BuildThing, std::string_view> builds{kBuilds};
constinit const Table<BuildThing, Wuping> stayBuildMap{kStayBuildMap};
constinit const Group<BuildThing> clothesBuild{kClothesBuild};
// The member is not optional, so the eleven records give eleven rows, the first being
// Wuping::SmallWaterTrap with "Prefab/Trap/SmallWaterTrap".
constinit const Table<Wuping, std::string_view> traps{kColumn<kTraps, &Trap::prefab>};
// For example, Wuping::SharkTrap gives BuildThing::SharkTrap, which stayBuildMap turns back into
// Wuping::SharkTrap.
constinit const Table<Wuping, BuildThing> trapBuildMap{kColumn<kTraps, &Trap::build>};

}  // namespace Constants
