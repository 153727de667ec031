/*
 * Sorts items into named groups that the rest of the game can test an item against: what can be
 * eaten, what needs a fire first, which diet group a food belongs to, and what can't be thrown
 * away or stored. Each group is a constexpr array of items wrapped in a Group at the end. The
 * groups overlap on purpose and several are subsets of others, but they are written out
 * separately. An item added to one list therefore has to be added by hand to the related ones.
 */
#include "core/tables/ItemGroups.h"

namespace Constants {
namespace {

using enum Wuping;

// clang-format off
constexpr Wuping kToviFoods[] = {
    HaixiaCanEat, YunaiCanEat, YeziGuoshi, Niaodan, Wuhuaguo, JijuxieCanEat, LittleMeatCanEat, BambooBoxWithWater,
    ShupiBoxWithWater, SmallXiangjiao, Shanzhu, PutiGuo, Lusun, Baimuer, BandianxiaCanEat, Wuyaguo, Bingcao, Shengcai,
    Shiliu,
};

// Each entry is also in kNeedFire, so these are raw items; the small catches there, such as
// FrogMeatFresh and LittleMeatFresh, are left out.
constexpr Wuping kHomeMeats[] = {
    ChangyuFresh, FishMeatFresh, BigMeatFresh, GreatMeatFresh, JiayuFresh, SeaLuyuFresh, LuyuFresh, YezixieFresh,
    DalongxiaFresh, NianyuFresh, SnakeMeatFresh, AngciFresh, WuzeiFresh, JianyuFresh, XueyuFresh, ShirenFishFresh,
    StoneFishFresh, TanglangxiaFresh,
};

// Each item here has a partner of the same stem in kCanEat, as ChangyuFresh has ChangyuCanEat, and
// no item is in both lists. A new raw food needs its cooked form added there to keep the pairing;
// cookMap holds the change itself.
constexpr Wuping kNeedFire[] = {
    ChangyuFresh, FrogMeatFresh, FishMeatFresh, LittleMeatFresh, BigMeatFresh, GreatMeatFresh, GrassMoguFresh,
    JiayuFresh, YunaiFresh, SeaLuyuFresh, HaixiaFresh, PangxieFresh, YezixieFresh, DalongxiaFresh, HuangshanFresh,
    XiaolongxiaFresh, NianyuFresh, LuyuFresh, AngciFresh, SnakeMeatFresh, YumiFresh, ShuidaoFresh, TudouFresh,
    XieziMeatFresh, MushuFresh, QieziFresh, ShanbeiFresh, WuzeiFresh, JianyuFresh, JiyouguFresh, YibeiFresh, XueyuFresh,
    FeiyuFresh, MengguKouguFresh, HeisongluJunFresh, NiqiuFresh, JijuxieFresh, HuangyuFresh, ShirenFishFresh, WojuFresh,
    StoneFishFresh, TanglangxiaFresh, BandianxiaFresh,
};

// The widest of the food lists: it contains the three diet groups and kNotInFood in full. Some
// seeds can be eaten as they are, such as SeedYumi, while others, such as SeedWoju, are absent.
constexpr Wuping kCanEat[] = {
    FrogMeatCanEat, FishMeatCanEat, LittleMeatCanEat, BigMeatCanEat, GreatMeatCanEat, JiayuCanEat, SnakeMeatCanEat,
    ChangyuCanEat, XieziMeatCanEat, LittleFishMeat, ShrimpMeat, GrassJiaobai, GrassYecaomei, GrassMoguCanEat,
    GrassZushun, Shengjiang, Digua, Niaodan, Houmianbao, HoumianbaoGen, XianrenzhuGuoshi, Yelvcao, SijiaosheObj,
    Bingcao, YeziGuoshi, YeziGuorou, Haicao, YunaiCanEat, Beilei, SeaLuyuCanEat, HaixiaCanEat, PangxieCanEat,
    YezixieCanEat, DalongxiaCanEat, HuangshanCanEat, XiaolongxiaCanEat, NianyuCanEat, CookSenlinShanzhen,
    CookShengjiangHongmeiTang, CookWaterFish, CookTuziDunZushun, CookSanjiDunMogu, CookFrogZhou, CookXunRou, CookShala,
    CookPidan, CookShanjiDunYeguo, CookTurouDunYeguo, CookWaterLuyu, CookSeaBirdDinner, CookZhusunDunYunai,
    CookSercetPangxie, CookDelisLongxia, CookHaixianDacan, Lajiao, Fengmi, CookMalaXiaolongxia, CookHexianhui,
    CookYeyaDunZushun, CookYeweiYunaiZhou, CookFengmiBing, CookFengmiJiang, Lanmei, Lingjiao, Renshen, Shanyao,
    Zonglvxin, Yecai, LuyuCanEat, AngciCanEat, CookRenshentang, CookLanmeiShala, CookZhushunShu, CookSnakeDunBie,
    CookGaoshanDunyu, CookLanmeiXierouGao, YumiCanEat, SeedYumi, LiulianMeat, SeedLianou, Lianzi, Lianou, SeedXiaomai,
    Xiaomai, SeedShuidao, ShuidaoCanEat, Fengli, SeedXiangjiao, Xiangjiao, Ganzhe, Apple, Mangguo, SeedShengjiang,
    SeedDigua, SeedBingcao, SeedLanmei, SeedSanyao, Aicao, TudouCanEat, Haidai, Huluobo, Jitui, Lingzhi,
    CookHaiyangkuizeng, CookHuluobo, CookLingzhi, CookSeafish, CookTudoubing, CookShexitunguo, SeedTudou, XiguaOpened,
    Putao, Bingjing1, Bingjing2, Bingjing3, Bingjing4, Bingjing5, Bingjing6, Quchong, Songguo, MushuCanEat, Dasuan,
    QieziCanEat, ShanbeiCanEat, WuzeiCanEat, JianyuCanEat, CookSuanrongqiezi, CookSuanrongkaohaixian, CookSanzhisongshu,
    CookMushuyunai, Ningmeng, SeedMushu, Bingzhui, Taixian, Wuyaguo, JiyouguCanEat, YibeiCanEat, Jueleigen, Haiwoju,
    Xuelian, FeiyuCanEat, XueyuCanEat, SanwenyuMeat, SanwenyuYuzi, CookCishen, CookSnowDunyu, CookXuelianYaotang,
    GoodSnow, TangJiangcao, Xiaoyangcong, Shahao, MengguKouguCanEat, HeisongluJunCanEat, Heijialun, GusuiRou,
    NiqiuCanEat, HuangyuCanEat, CookXiaoxiyiRouchuan, CookYeyuTang, CookKaoquanshu, CookTangjiangcaoCha, SeedShahao,
    Caomei, Piqi, BigCaomei, LudouGuoshi, Wuhuaguo, JijuxieCanEat, CookYeziji, CookLudouHanbao, Shanzhu, SmallXiangjiao,
    Shanzhuguo, Yaoguo, Huasheng, Yecai2, ShirenFishCanEat, CookKaoyudacan, CookJianguoshala, SeedHuasheng, Xiantao,
    PutiGuo, Shuijinglan, Lusun, Baimuer, WojuCanEat, StoneFishCanEat, TanglangxiaCanEat, BandianxiaCanEat,
    CookBaimuerShala, CookShechiKaochuan, CookShibanMoguRou, Shengcai, Shiliu,
};

// Shares no item with kCo3Food or kFruitFood. Dishes, whose names begin with Cook, are in none of
// the three lists, because cookFoodTypeMap gives their shares of each diet group as numbers.
constexpr Wuping kMeatFood[] = {
    ChangyuCanEat, FrogMeatCanEat, FishMeatCanEat, LittleMeatCanEat, BigMeatCanEat, GreatMeatCanEat, LittleFishMeat,
    ShrimpMeat, JiayuCanEat, Niaodan, SijiaosheObj, SeaLuyuCanEat, HaixiaCanEat, PangxieCanEat, YezixieCanEat,
    DalongxiaCanEat, HuangshanCanEat, XiaolongxiaCanEat, NianyuCanEat, SnakeMeatCanEat, LuyuCanEat, AngciCanEat, Jitui,
    XieziMeatCanEat, Quchong, ShanbeiCanEat, WuzeiCanEat, JianyuCanEat, YibeiCanEat, FeiyuCanEat, XueyuCanEat,
    SanwenyuMeat, SanwenyuYuzi, GusuiRou, NiqiuCanEat, JijuxieCanEat, HuangyuCanEat, ShirenFishCanEat, StoneFishCanEat,
    TanglangxiaCanEat, BandianxiaCanEat,
};

// Being here does not keep an item out of kFruitFood: Shengjiang, Huluobo and Lusun are among
// those in both, so a test that stops at the first match would miss the second group.
constexpr Wuping kCo3Food[] = {
    GrassJiaobai, Shengjiang, Digua, Houmianbao, HoumianbaoGen, YeziGuorou, YunaiCanEat, Fengmi, Lingjiao, Shanyao,
    Zonglvxin, YumiCanEat, LiulianMeat, Lianou, Xiaomai, ShuidaoCanEat, Xiangjiao, Ganzhe, TudouCanEat, Huluobo,
    Songguo, MushuCanEat, Jueleigen, Haiwoju, TangJiangcao, Xiaoyangcong, Shahao, HeisongluJunCanEat, Piqi, Wuhuaguo,
    SmallXiangjiao, Yaoguo, Huasheng, Xiantao, PutiGuo, Lusun, WojuCanEat,
};

// An edible item may also belong to no diet group at all: Renshen and Aicao are in kCanEat but in
// none of the three.
constexpr Wuping kFruitFood[] = {
    GrassYecaomei, Shengjiang, GrassZushun, GrassMoguCanEat, XianrenzhuGuoshi, Bingcao, YeziGuoshi, YeziGuorou, Haicao,
    Lajiao, Lanmei, Lingjiao, Yecai, LiulianMeat, Lianzi, Fengli, Apple, Mangguo, Haidai, Huluobo, XiguaOpened, Putao,
    Dasuan, QieziCanEat, Ningmeng, Wuyaguo, JiyouguCanEat, Haiwoju, Xuelian, Xiaoyangcong, MengguKouguCanEat,
    HeisongluJunCanEat, Heijialun, Caomei, Piqi, BigCaomei, LudouGuoshi, Wuhuaguo, Shanzhu, Shanzhuguo, Yaoguo, Yecai2,
    Xiantao, PutiGuo, Lusun, Baimuer, WojuCanEat, Shengcai, Shiliu,
};

// Each of these is in kCanEat, so the list marks exceptions among the edible items. BigCaomei is
// the one that also has a diet group, in kFruitFood.
constexpr Wuping kNotInFood[] = {
    Bingjing1, Bingjing2, Bingjing3, Bingjing4, Bingjing5, Bingjing6, Bingzhui, Taixian, GoodSnow, BigCaomei,
};

// Includes the items of kCantStore, kCanDuanzao and kCanRead. Nothing in this list is edible
// according to kCanEat.
constexpr Wuping kCantDelete[] = {
    SeaStar, Turtles3, Turtles4, StoneSword, RedBaoshi, OrangeBaoshi, YellowBaoshi, GreenBaoshi, QingBaoshi, BlueBaoshi,
    ZiBaoshi, RedHulu, OrangeHulu, YellowHulu, GreenHulu, QingHulu, BlueHulu, ZiHulu, GoldMap, BlueDiamoned,
    GrayHungryStrangeFish, HungryStrangeFish, StrangeFish, GouyuBig, GouyuSmall, BociwanaStrangeStone, Chiba,
    MusicSign1, MusicSign2, MusicSign3, MusicSign4, Fozhu, Shuqin,
};

// A stricter rule for five items of kCantDelete; the rest of that list, such as StoneSword, is not
// held back here.
constexpr Wuping kCantStore[] = {Turtles3, Turtles4, GrayHungryStrangeFish, HungryStrangeFish, StrangeFish};

// One item is enough for a group, and keeping it as a list means that a second one is added here
// without touching the code that asks.
constexpr Wuping kCanDuanzao[] = {StoneSword};

constexpr Wuping kCanRead[] = {GoldMap};
// clang-format on

}  // namespace

// Nearly a subset of canEat: BambooBoxWithWater and ShupiBoxWithWater are the two entries that are
// missing there, so a check against canEat would wrongly turn those two away.
constinit const Group<Wuping> toviFoods{kToviFoods};
constinit const Group<Wuping> homeMeats{kHomeMeats};
constinit const Group<Wuping> needFire{kNeedFire};
// Tells only whether an item can be eaten; what eating it gives is in foodParam.
constinit const Group<Wuping> canEat{kCanEat};
constinit const Group<Wuping> meatFood{kMeatFood};
constinit const Group<Wuping> co3Food{kCo3Food};
constinit const Group<Wuping> fruitFood{kFruitFood};
constinit const Group<Wuping> notInFood{kNotInFood};
constinit const Group<Wuping> cantDelete{kCantDelete};
constinit const Group<Wuping> cantStore{kCantStore};
constinit const Group<Wuping> canDuanzao{kCanDuanzao};
constinit const Group<Wuping> canRead{kCanRead};

}  // namespace Constants
