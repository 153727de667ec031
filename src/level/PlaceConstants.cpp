#include "level/PlaceConstants.h"

namespace PlaceConstants {
namespace {

/// Tracked in the save like any other kind, but no game lasts this long.
constexpr FlushDays kNever{999999, 1000000};

constexpr KindRow<FlushDays> kFlushDays[] = {
    {13, {13, 21}},    // ZuziTree
    {14, {7, 12}},     // FloorTree1
    {18, {18, 24}},    // Shupi
    {23, {20, 30}},    // BigXianrenzhu
    {24, {13, 21}},    // FeizhouZuziTree
    {25, {7, 12}},     // FloorStone
    {26, {15, 26}},    // HaitanTree1
    {31, {18, 24}},    // Shupi2
    {52, {4, 10}},     // FireGrass
    {53, {4, 7}},      // FireWood
    {54, {10, 16}},    // Tengtiao
    {55, {9, 16}},     // HardLittleWood
    {56, {4, 7}},      // Shuzhi
    {68, {8, 16}},     // YelvCao
    {69, {8, 16}},     // GrassBingCao
    {110, {5, 10}},    // SnowFireWood
    {111, {10, 19}},   // SnowHardLittleWood
    {112, {12, 25}},   // SnowSharpStone
    {113, {7, 13}},    // SnowShiban
    {114, {4, 8}},     // SnowThrowStone
    {115, {25, 40}},   // SnowPobu
    {116, {12, 20}},   // SnowTengtiao
    {117, {12, 20}},   // SnowUpTengtiao
    {118, {23, 38}},   // SnowZuziTree
    {119, {6, 9}},     // SnowShuzhi
    {120, {20, 35}},   // SnowGrassBig
    {121, {18, 30}},   // SnowYunshanTree
    {122, {10, 18}},   // SnowFloorTree
    {123, {23, 35}},   // SnowShupi
    {124, {12, 20}},   // SnowGrassLanmei
    {125, {12, 20}},   // SnowShanyao
    {126, {35, 70}},   // SnowRenshen
    {127, {3, 7}},     // SnowGoodSnow
    {128, {18, 35}},   // SnowTaixian
    {129, {3, 8}},     // SnowBingzhui
    {130, {7, 13}},    // FloorSnow
    {131, {9, 15}},    // Wuyaguo
    {132, {11, 18}},   // JiyouMogu
    {133, {12, 20}},   // Juelei
    {134, {10, 20}},   // Yibei
    {135, {30, 60}},   // Xuelian
    {136, {12, 22}},   // Haiwoju
    {137, {5, 10}},    // SnowSongguo
    {138, {4, 8}},     // SnowPangxieHome
    {139, {7, 12}},    // SnowSongshuHome
    {140, {7, 12}},    // SnowSongshuUpHome
    {141, {11, 20}},   // SnowKushu
    {142, {11, 20}},   // SnowFireGrass
    {150, {15, 26}},   // GrassBig1
    {151, {5, 10}},    // Shiban
    {152, {10, 15}},   // DirtyWater
    {153, {10, 15}},   // FloorBigLeaf
    {154, {12, 20}},   // YunshanTree
    {155, {12, 18}},   // UpTengtiao
    {156, {3, 7}},     // BigShuihulu
    {157, {13, 14}},   // DreamCi
    {158, {10, 15}},   // WaterShiban
    {159, {15, 25}},   // Pobu
    {160, {15, 26}},   // GrassBig2
    {166, {5, 12}},    // ShanbeiInSea
    {167, {12, 22}},   // Qiezi
    {168, {15, 25}},   // Mushu
    {169, {9, 18}},    // Dasuan
    {170, {15, 20}},   // GrassJiaobai
    {171, {9, 15}},    // GrassYecaomei
    {172, {8, 12}},    // GrassMogu
    {173, {4, 8}},     // GrassZushun
    {174, {9, 18}},    // GrassShengjiang
    {175, {9, 18}},    // GrassDigua
    {176, {15, 25}},   // NiaoWo
    {177, {16, 28}},   // SmallHoumianbaoTree
    {178, {15, 30}},   // FloorHoumianbao
    {179, {5, 12}},    // HoumianbaoGen
    {180, {13, 25}},   // SmallYeziTree
    {181, {10, 22}},   // FloorYeziGuoshi
    {182, {6, 12}},    // Haicao
    {183, {15, 25}},   // GrassYunai
    {184, {5, 10}},    // BeileiOutSea
    {185, {5, 10}},    // BeileiInSea
    {186, {15, 25}},   // DownNiaoWo
    {187, {9, 15}},    // GrassLajiao
    {188, {9, 15}},    // GrassLanmei
    {189, {10, 22}},   // BigLingjiao
    {190, {30, 60}},   // Renshen
    {191, {10, 20}},   // Shanyao
    {192, {12, 28}},   // Zonglvxin
    {193, {10, 20}},   // Yecai
    {194, {15, 30}},   // Kushu
    {195, {9, 18}},    // Aicao
    {196, {5, 12}},    // Fenbian
    {197, {9, 17}},    // Haidai
    {201, {10, 20}},   // SharpStone
    {202, {2, 5}},     // ThrowStone
    {249, {2, 5}},     // WuyaHome
    {250, {2, 4}},     // FrogHome
    {251, {2, 5}},     // FishHome
    {252, {2, 4}},     // BirdHome
    {253, {2, 6}},     // TuziHome
    {254, {2, 5}},     // WolfHome
    {255, {2, 4}},     // SijiaosheHome
    {256, {2, 5}},     // LiegouHome
    {257, {2, 5}},     // SeaLuyuHome
    {258, {2, 6}},     // PangxieHome
    {259, {4, 7}},     // YezixieHome
    {260, {5, 12}},    // DalongxiaHome
    {261, {2, 5}},     // DaeyuHome
    {262, {2, 5}},     // NianyuHome
    {263, {2, 5}},     // YeyaHome
    {264, {2, 5}},     // LuyuHome
    {265, {2, 6}},     // TuboshuHome
    {266, {2, 5}},     // BearHome
    {267, {2, 5}},     // SnakeHome
    {268, {2, 5}},     // ChangyuHome
    {269, {2, 5}},     // XieziHome
    {270, {3, 6}},     // XiyiHome
    {271, {2, 5}},     // ZhuziHome
    {272, {4, 9}},     // WuzeiHome
    {273, {3, 8}},     // JianyuHome
    {274, {5, 10}},    // SongshuHome
    {275, {5, 10}},    // SongshuUpHome
    {276, {3, 5}},     // SharkHome
    {277, {5, 9}},     // FeiyuHome
    {278, {3, 8}},     // XueyuHome
    {279, {5, 10}},    // SanwenyuHome
    {280, {4, 8}},     // SnowTuziHome
    {281, {3, 6}},     // JijuxieHome
    {282, {3, 6}},     // ChujiHome
    {283, {3, 6}},     // JuxiHome
    {284, {4, 8}},     // HuangshulangHome
    {285, {3, 8}},     // ShirenyuHome
    {286, {4, 8}},     // MiguanHome
    {287, {3, 7}},     // HemaHome
    {288, {2, 5}},     // GuofuHome
    {289, {4, 9}},     // StoneFishHome
    {290, {3, 8}},     // FrogHqHome
    {291, {5, 12}},    // TanglangxiaHome
    {292, {4, 9}},     // LangzhuHome
    {293, {2, 5}},     // EmoHome
    {300, {15, 30}},   // Huluobo
    {301, {10, 25}},   // Tudou
    {302, {15, 30}},   // Jitui
    {303, {34, 65}},   // Lingzhi
    {304, {2, 5}},     // Songguo
    {305, {15, 25}},   // BanzhuTree
    {306, {7, 15}},    // BigFireGrass
    {307, {12, 20}},   // Tangjiangcao
    {308, {10, 20}},   // Xiaoyangcong
    {309, {18, 32}},   // Shahao
    {310, {13, 21}},   // MengguKougu
    {311, {30, 65}},   // HeisongluJun
    {312, {15, 30}},   // Heijialun
    {313, {23, 35}},   // Shupi3
    {314, {10, 20}},   // Dagutou
    {315, {15, 20}},   // GrassLudou
    {316, {18, 30}},   // FloorLudouGuoshi
    {317, {15, 25}},   // TreeLudouGuoshi
    {318, {18, 30}},   // Wuhuaguo
    {319, {12, 18}},   // FloorShanzhuguo
    {320, {14, 25}},   // Shanzhuguo
    {321, {20, 33}},   // LejingWuhuaguo
    {322, {18, 32}},   // Yaoguo
    {323, {16, 30}},   // ZonglvLeaf
    {324, {18, 35}},   // Huasheng
    {325, {12, 23}},   // Yeqingcai
    {326, {6, 15}},    // Fengmi
    {327, {16, 30}},   // TreePutiGuoshi
    {328, {10, 20}},   // Shuijinglan
    {329, {8, 18}},    // Lusun
    {330, {9, 20}},    // Baimuer
    {331, {15, 25}},   // Mantuoluo
    {332, {18, 28}},   // Woju
    {333, {8, 16}},    // FireGrassNew
    {999, {2, 10}},    // QarvShidiao
    {1004, kNever},    // WaterSignFloorStone
    {1008, kNever},    // SeaStar
    {1011, {6, 20}},   // ShuihuluHua
    {1014, kNever},    // GaoshanFloorStone1
    {1015, kNever},    // GaoshanFloorStone2
    {1099, {5, 12}},   // TenvoldMudiao
    {1100, {2, 4}},    // Baoxiang
    {1101, kNever},    // LandNitu
    {1102, kNever},    // BigLandNitu
    {1103, kNever},    // WaterNitu
    {1152, {20, 25}},  // DreamMeigui
    {1203, {52, 83}},  // BociwanaTaoshu
};
static_assert(IsSortedByKind(kFlushDays));

constexpr KindRow<MapThing> kMapTags[] = {
    {5, MapThing::Water},   // shuitang1
    {6, MapThing::Sea},     // haishui1
    {2067, MapThing::Sea},  // PalauLagoon
    {2074, MapThing::Sea},  // NorwayShallows
};
static_assert(IsSortedByKind(kMapTags));

constexpr float kMovables[] = {
    14,    // FloorTree1
    25,    // FloorStone
    1004,  // WaterSignFloorStone
    1014,  // GaoshanFloorStone1
    1015,  // GaoshanFloorStone2
    122,   // SnowFloorTree
    130,   // FloorSnow
};

constexpr float kBirdHomes[] = {
    252,  // BirdHome
    249,  // WuyaHome
    288,  // GuofuHome
};

constexpr float kNeverStreamed[] = {
    6,     // haishui1
    371,   // BigHaishui
    2001,  // HupoWater
    505,   // zaozeWater
    511,   // SmallDuWater
    2008,  // MigongWall1
    2009,  // MigongWall2
    1020,  // GaoshanBigTurtle
    1101,  // LandNitu
    1102,  // BigLandNitu
    1103,  // WaterNitu
    1119,  // GongjuxieTask
    1127,  // ChunvHuanxiang
    1129,  // ChunvHehua
    2012,  // dreamHaishui
    1164,  // SevenBaoshiBox
    1190,  // HideTaskBigCaomei
    2021,  // yellowZaozeWater
    1202,  // BociwanaHuanjingWupi
    2067,  // PalauLagoon
    2074,  // NorwayShallows
};

constexpr float kSeaRowTiles[] = {
    371,  // BigHaishui
};

constexpr float kFarmingKinds[] = {
    1101,  // LandNitu
    1102,  // BigLandNitu
    1103,  // WaterNitu
    195,   // Aicao
    196,   // Fenbian
};

constexpr float kSoilPlots[] = {
    1101,  // LandNitu
    1102,  // BigLandNitu
    1103,  // WaterNitu
};

constexpr std::pair<Animals, std::string_view> kRaiderHomes[] = {
    {Animals::Wolf, "Prefab/Animals/WolfHome"},   {Animals::Liegou, "Prefab/Animals/LiegouHome"},
    {Animals::Daeyu, "Prefab/Animals/DaeyuHome"}, {Animals::Bear, "Prefab/Animals/BearHome"},
    {Animals::Hema, "Prefab/Animals/HemaHome"},   {Animals::Juxi, "Prefab/Animals/JuxiHome"},
    {Animals::Emo, "Prefab/Animals/EmoHome"},
};

using enum Wuping;

constexpr std::pair<Wuping, SmallList<float, 5>> kItemSources[] = {
    {HardLittleWood, {55, 111}},
    {FireGrass, {52, 142, 306, 333}},
    {FireWood, {53, 194, 110, 141}},
    {FloorTree, {14, 122}},
    {Shupi, {18, 31, 123, 313}},
    {BigLeaf, {150, 26, 153, 160, 120}},
    {Shiban, {151, 158, 113}},
    {Tengtiao, {54, 155, 116, 117}},
    {Shuzhi, {56, 119}},
    {SharpStone, {201, 112}},
    {ZhuziTree, {13, 24, 118, 305}},
    {GrassJiaobai, {170}},
    {GrassYecaomei, {171}},
    {GrassMoguFresh, {172}},
    {GrassZushun, {173}},
    {Shengjiang, {174}},
    {Digua, {175}},
    {Niaodan, {176, 186}},
    {Houmianbao, {177, 178}},
    {HoumianbaoGen, {179}},
    {DirtyWater, {152}},
    {XianrenzhuGuoshi, {23}},
    {Yelvcao, {68}},
    {FloorStone, {25}},
    {Bingcao, {69}},
    {YeziGuoshi, {180, 181}},
    {Haicao, {182}},
    {YunaiFresh, {183}},
    {Beilei, {184, 185}},
    {YunshanLeaf, {154, 121}},
    {Lajiao, {187}},
    {ShuihuluHua, {1011}},
    {Lanmei, {188, 124}},
    {Lingjiao, {189}},
    {Shanyao, {191, 125}},
    {Zonglvxin, {192}},
    {Yecai, {193}},
    {Aicao, {195}},
    {Haidai, {197}},
    {Huluobo, {300}},
    {TudouFresh, {301}},
    {Pobu, {159, 115}},
    {Songguo, {304, 137}},
    {Dasuan, {169}},
    {MushuFresh, {168}},
    {QieziFresh, {167}},
    {ShanbeiFresh, {166}},
    {GoodSnow, {127}},
    {Taixian, {128}},
    {Bingzhui, {129}},
    {FloorSnow, {130}},
    {Wuyaguo, {131}},
    {JiyouguFresh, {132}},
    {Jueleigen, {133}},
    {YibeiBox, {134}},
    {Haiwoju, {136}},
    {TangJiangcao, {307}},
    {Xiaoyangcong, {308}},
    {Shahao, {309}},
    {MengguKouguFresh, {310}},
    {Heijialun, {312}},
    {Dagutou, {314}},
    {LudouGrass, {315}},
    {LudouGuoshi, {316, 317}},
    {Wuhuaguo, {318, 321}},
    {Shanzhuguo, {319, 320}},
    {Yaoguo, {322}},
    {ZonglvLeaf, {323}},
    {Huasheng, {324}},
    {Yecai2, {325}},
    {Fengmi, {326}},
    {PutiGuo, {327}},
    {Shuijinglan, {328}},
    {Lusun, {329}},
    {Baimuer, {330}},
    {MantuoluoHua, {331}},
    {WojuFresh, {332}},
};

constexpr Wuping kTrainingFindables[] = {
    HardLittleWood, FireGrass,  FireWood,  FloorTree,    BigLeaf,        Tengtiao,
    Shuzhi,         SharpStone, ZhuziTree, GrassJiaobai, GrassMoguFresh, GrassZushun,
};

}  // namespace

constinit const KindMap<FlushDays> flushMap(kFlushDays);
constinit const KindMap<MapThing> mapTag(kMapTags);
constinit const Group<float> needSaveOldPos(kMovables);
constinit const Group<float> birdBirth(kBirdHomes);
constinit const Group<float> alwaysShow(kNeverStreamed);
constinit const Group<float> seaRowTiles(kSeaRowTiles);
constinit const Group<float> plantsThings(kFarmingKinds);
constinit const Group<float> nituThings(kSoilPlots);
constinit const Group<Wuping> trainCouldFindWuping(kTrainingFindables);
constinit const Table<Wuping, SmallList<float, 5>> couldFindWuping(kItemSources);
constinit const Table<Animals, std::string_view> animalMap(kRaiderHomes);

}  // namespace PlaceConstants
