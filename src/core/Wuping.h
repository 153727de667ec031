#pragma once

#include "engine/Enum.h"

/// Item kind: everything that is counted, held, eaten, caught, worn or stored. "Fresh" is raw, "CanEat" is baked,
/// "Obj" is a whole animal and "Cook" a dish. An unassigned value is BigLeaf, not None.
/// Saves hold the names and the online link sends the numbers: only append, and never respell.
NAMED_ENUM(Wuping,
           BigLeaf,                    // big leaf
           FloorTree,                  // solid wood
           FireWood,                   // wood
           HardLittleWood,             // solid stick
           FireGrass,                  // hay
           Tengtiao,                   // rattan
           Shuzhi,                     // resin
           SharpStone,                 // sharp stone
           ZhuziTree,                  // bamboo
           FrogMeatFresh,              // frog
           FrogMeatCanEat,             // baked frog
           FishMeatFresh,              // chub
           FishMeatCanEat,             // baked chub
           LittleMeatFresh,            // small meat
           LittleMeatCanEat,           // small baked meat
           BigMeatFresh,               // big meat
           BigMeatCanEat,              // big baked meat
           GreatMeatFresh,             // tasty meat
           GreatMeatCanEat,            // tasty baked meat
           LittleFishMeat,             // trout
           ShrimpMeat,                 // shrimp
           SmallWaterTrap,             // small fishing trap
           SmallBirdTrap,              // small bird trap
           BirdObject,                 // bird
           BigWaterTrap,               // fishing net
           GrassJiaobai,               // cane shoots
           GrassYecaomei,              // strawberry
           GrassMoguFresh,             // mushroom
           GrassMoguCanEat,            // baked mushroom
           GrassZushun,                // bamboo shoots
           FrogObject,                 // frog
           JiayuFresh,                 // green turtle
           JiayuCanEat,                // baked turtle
           Shengjiang,                 // wild ginger
           Digua,                      // sweet potato
           Niaodan,                    // bird egg
           Shupi,                      // bark
           ShuLine,                    // rope
           BigBirdTrap,                // big bird trap
           SanjiBirdObj,               // pheasant
           BambooBox,                  // bamboo box
           ShupiBox,                   // bark bowl
           BambooBoxWithWater,         // water
           ShupiBoxWithWater,          // water
           TuziObj,                    // hare
           Shiban,                     // flagstone
           StoneTrap,                  // stone trap
           LaoshuObj,                  // wild rat
           Houmianbao,                 // baobab
           HoumianbaoGen,              // root of baobabs
           DirtyWater,                 // turbid water
           XianrenzhuGuoshi,           // fruit of cactus
           Yelvcao,                    // wild ass drink
           FloorStone,                 // heavy stone
           BigAnimalTrap,              // big animal trap
           SijiaosheObj,               // lizard
           PigObj,                     // wild boar
           Bingcao,                    // ice plant
           WolfObj,                    // wolf
           LiegouObj,                  // hyena
           WaterSignFloorStone,        // strange rock
           YeziGuoshi,                 // coconut
           YeziGuorou,                 // coconut
           Haicao,                     // seagrass
           YunaiFresh,                 // taro
           YunaiCanEat,                // baked taros
           Beilei,                     // seashells
           SeaLuyuFresh,               // sea bass
           SeaLuyuCanEat,              // baked sea bass
           HaixiaFresh,                // prawn
           HaixiaCanEat,               // baked prawn
           HainiaoObj,                 // seabird
           PangxieFresh,               // crab
           PangxieCanEat,              // baked crab
           YezixieFresh,               // coconut crab
           YezixieCanEat,              // baked coconut crab
           YeziTrap,                   // coconut crab trap
           DalongxiaFresh,             // big lobster
           DalongxiaCanEat,            // baked big lobster
           DaeyuObj,                   // crocodile
           BambooBoxWithSeaWater,      // sea water
           ShupiBoxWithSeaWater,       // sea water
           BambooBoxWithDirtyWater,    // muddy water
           ShupiBoxWithDirtyWater,     // muddy water
           CookSenlinShanzhen,         // stewed vegetables
           CookShengjiangHongmeiTang,  // ginger soup
           CookWaterFish,              // boiled fish
           CookTuziDunZushun,          // stewed hare
           CookSanjiDunMogu,           // stewed pheasant
           CookFrogZhou,               // frog porridge
           CookXunRou,                 // bacon
           CookShala,                  // vegetable salad
           CookPidan,                  // pickled eggs
           CookShanjiDunYeguo,         // stewed pheasant
           CookTurouDunYeguo,          // stewed hare
           CookWaterLuyu,              // boiled bass
           CookSeaBirdDinner,          // seabird dinner
           CookZhusunDunYunai,         // stewed taro
           CookSercetPangxie,          // marinated crab
           CookDelisLongxia,           // delicious lobster
           CookHaixianDacan,           // seafood dinner
           SeaStar,                    // starfish
           YunshanLeaf,                // spruce leaf
           XiaTrap,                    // shrimp trap
           HuangshanFresh,             // eel
           HuangshanCanEat,            // baked eel
           XiaolongxiaFresh,           // crayfish
           XiaolongxiaCanEat,          // baked crayfish
           NianyuFresh,                // catfish
           NianyuCanEat,               // baked catfish
           Lajiao,                     // chilli
           BigShuihulu,                // water hyacinth
           YeyaObj,                    // wild duck
           Fengmi,                     // honey
           ShuihuluHua,                // flower
           CookMalaXiaolongxia,        // spicy crayfish
           CookHexianhui,              // fish feast
           CookYeyaDunZushun,          // stewed duck
           CookYeweiYunaiZhou,         // wild porridge
           CookFengmiBing,             // honey pie
           CookFengmiJiang,            // honey pulp
           Lanmei,                     // blueberry
           Lingjiao,                   // water chestnut
           Renshen,                    // ginseng
           Shanyao,                    // yam
           Zonglvxin,                  // palm core
           Yecai,                      // wild vegetables
           LuyuFresh,                  // bass
           LuyuCanEat,                 // baked bass
           AngciFresh,                 // yellow catfish
           AngciCanEat,                // baked yellow catfish
           TuboshuObj,                 // marmot
           DeerObj,                    // wild deer
           BearObj,                    // brown bear
           SnakeObj,                   // snake
           SnakeMeatFresh,             // snake meat
           SnakeMeatCanEat,            // baked snake meat
           SnakeTrap,                  // snake trap
           CookRenshentang,            // ginseng soup
           CookLanmeiShala,            // blueberry salad
           CookZhushunShu,             // stewed marmot
           CookSnakeDunBie,            // snake&turtle soup
           CookGaoshanDunyu,           // mountain fish
           CookLanmeiXierouGao,        // blueberry&crab paste
           GaoshanFloorStone1,         // mountain quest stone
           GaoshanFloorStone2,         // mountain quest stone
           Turtles3,                   // 3 turtles
           Turtles4,                   // 4 turtles
           SeedYumi,                   // corn seed
           YumiFresh,                  // corn
           YumiCanEat,                 // baked corn
           SeedLiulian,                // durian seed
           Liulian,                    // durian
           LiulianMeat,                // durian meat
           SeedLianou,                 // small lotus root
           Lianzi,                     // lotus seed
           Lianou,                     // lotus root
           SeedXiaomai,                // wheat seed
           Xiaomai,                    // wheat
           SeedShuidao,                // rice seed
           ShuidaoFresh,               // rice
           ShuidaoCanEat,              // baked rice
           SeedFengli,                 // pineapple seed
           Fengli,                     // pineapple
           SeedXiangjiao,              // banana seed
           Xiangjiao,                  // a bunch of bananas
           SeedGanzhe,                 // sugarcane seed
           Ganzhe,                     // sugarcane
           SeedApple,                  // apple seed
           Apple,                      // apple
           SeedMangguo,                // mango seed
           Mangguo,                    // mango
           SeedShengjiang,             // ginger seed
           SeedDigua,                  // sweet potato seed
           SeedBingcao,                // ice plant seed
           SeedXianrenzhu,             // cactus seed
           SeedYunai,                  // taro seed
           SeedLanmei,                 // blueberry seed
           SeedRensheng,               // ginseng seed
           SeedSanyao,                 // yam seed
           SeedJiaobai,                // cane shoots seed
           Aicao,                      // wormwood
           Dabian,                     // excrement
           Teeth,                      // tusk
           DieWolf,                    // wolf, dead
           DieLiegou,                  // hyena, dead
           DieEyu,                     // crocodile, dead
           DieBeer,                    // brown bear, dead
           SkinGood,                   // quality fur
           SkinBad,                    // poor fur
           SkinWolf,                   // wolf fur
           SkinBeer,                   // bear fur
           SkinEyu,                    // crocodile fur
           BadPiyi,                    // inferior clothes
           GoodPiyi,                   // quality clothes
           WolfPiyi,                   // wolf coat
           EyuPiyi,                    // crocodile coat
           BearPiyi,                   // bear coat
           Douli,                      // rain hat
           Shipin,                     // tusk ornament
           RainClothes,                // coir raincoat
           Hutui,                      // gaiter
           Shoe,                       // sandals
           SharpBone,                  // small bone
           TenvoldObj,                 // wood carving
           GoldLuobo,                  // golden carrots
           ChangyuFresh,               // butterfish
           ChangyuCanEat,              // baked butterfish
           Haidai,                     // kelp
           Huluobo,                    // carrot
           TudouFresh,                 // potato
           TudouCanEat,                // baked potato
           Jitui,                      // chicken drum
           Lingzhi,                    // ganoderma
           XieziObj,                   // scorpion
           XieziMeatFresh,             // scorpion meat
           XieziMeatCanEat,            // baked scorpion
           XieziDugou,                 // scorpion venom
           XiyiObj,                    // lizard
           YangObj,                    // wild goat
           XiyiTrap,                   // lizard trap
           CookHaiyangkuizeng,         // sea's gift
           CookHuluobo,                // carrot soup
           CookLingzhi,                // ganoderma & scorpion
           CookSeafish,                // sea fish meal
           CookTudoubing,              // potato cake
           CookShexitunguo,            // snake dinner
           SeedHuluobo,                // carrot seed
           SeedTudou,                  // potato seed
           SeedXigua,                  // watermelon seed
           SeedPutao,                  // grape seed
           Putao,                      // grape
           Xigua,                      // watermelon
           XiguaOpened,                // sliced watermelon
           StoneSword,                 // stone sword
           Bingjing1,                  // ice crystal
           Bingjing2,                  // ice crystal
           Bingjing3,                  // ice crystal
           Bingjing4,                  // ice crystal
           Bingjing5,                  // ice crystal
           Bingjing6,                  // ice crystal
           None,                       // no item
           Quchong,                    // maggot
           Pobu,                       // rag
           Songguo,                    // pinecone
           Dasuan,                     // garlic
           MushuFresh,                 // cassava
           MushuCanEat,                // baked cassava
           QieziFresh,                 // eggplant
           QieziCanEat,                // baked eggplant
           ShanbeiFresh,               // scallop
           ShanbeiCanEat,              // baked scallop
           WuzeiFresh,                 // cuttlefish
           WuzeiCanEat,                // baked cuttlefish
           JianyuFresh,                // swordfish
           JianyuCanEat,               // baked swordfish
           DangerShakeObj,             // big shark
           SmallShakeObj,              // small shark
           SongshuObj,                 // squirrel
           SongshuTreeObj,             // squirrel(tree)
           SharkTrap,                  // shark trap
           CookSuanrongqiezi,          // garlic & eggplant
           CookSuanrongkaohaixian,     // grilled seafood
           CookSanzhisongshu,          // three squirrel
           CookMushuyunai,             // cassava porridge
           SeedQiezi,                  // eggplant seed
           SeedMushu,                  // cassava seed
           SeedNingmeng,               // lemon seed
           Ningmeng,                   // lemon
           RedBaoshi,                  // agate
           OrangeBaoshi,               // ore
           YellowBaoshi,               // ring
           GreenBaoshi,                // emerald
           QingBaoshi,                 // diamond
           BlueBaoshi,                 // tear
           ZiBaoshi,                   // crystal
           RedHulu,                    // red calabash
           OrangeHulu,                 // orange calabash
           YellowHulu,                 // yellow calabash
           GreenHulu,                  // green calabash
           QingHulu,                   // cyan-blue calabash
           BlueHulu,                   // blue calabash
           ZiHulu,                     // purple calabash
           GoodSnow,                   // fresh snow
           Bingzhui,                   // icicle
           Taixian,                    // moss
           FloorSnow,                  // snow block
           Wuyaguo,                    // berry
           JiyouguFresh,               // chanterelles
           JiyouguCanEat,              // baked chanterelles
           YibeiBox,                   // mussel
           YibeiFresh,                 // mussel meat
           YibeiCanEat,                // baked mussel meat
           Jueleigen,                  // fern root
           Haiwoju,                    // sea lettuce
           Xuelian,                    // snow lotus
           FeiyuFresh,                 // herring
           FeiyuCanEat,                // baked herring
           XueyuFresh,                 // cod
           XueyuCanEat,                // baked cod
           SanwenyuObj,                // salmon
           SanwenyuMeat,               // sashimi
           SanwenyuYuzi,               // salmon roe
           SnowTuziObj,                // snow hare
           SnowHuliObj,                // snow fox
           XunluObj,                   // reindeer
           Lujiao,                     // antler
           CookCishen,                 // sashimi
           CookSnowDunyu,              // snow fish
           CookXuelianYaotang,         // snow lotus soup
           GoldMap,                    // treasure map
           BlueDiamoned,               // sapphire
           TangJiangcao,               // sugar plant
           Xiaoyangcong,               // wild onion
           Shahao,                     // sand sagebrush
           MengguKouguFresh,           // tricholoma
           MengguKouguCanEat,          // baked tricholoma
           HeisongluJunFresh,          // black truffle
           HeisongluJunCanEat,         // baked black truffle
           Heijialun,                  // blackcurrant
           Dagutou,                    // big bone
           GusuiRou,                   // marrow
           NiqiuFresh,                 // loach
           NiqiuCanEat,                // baked loach
           NangShu,                    // pouched rat
           SeedShahao,                 // sand sagebrush seed
           SeedCaomei,                 // strawberry seed
           SeedPiqi,                   // water chestnut seed
           WuyaObj,                    // crow
           BambooBoxWithDirtyWater2,   // pond water
           ShupiBoxWithDirtyWater2,    // pond water
           CookXiaoxiyiRouchuan,       // small lizard kebab
           CookYeyuTang,               // wild fish soup
           CookKaoquanshu,             // roast rat
           CookTangjiangcaoCha,        // sugar root tea
           Caomei,                     // strawberry
           Piqi,                       // water chestnut
           BigCaomei,                  // big strawberry
           LudouGrass,                 // pandanus
           LudouGuoshi,                // pandanus fruit
           Wuhuaguo,                   // fig
           JijuxieFresh,               // hermit crab
           JijuxieCanEat,              // baked hermit crab
           ChujiObj,                   // hoatzin
           JuxiObj,                    // komodo
           DieJuxi,                    // komodo, dead
           SeedShanZhu,                // mangosteen seed
           SeedWuhuaguo,               // fig seed
           CookYeziji,                 // coconut chicken
           CookLudouHanbao,            // pandanus hamburg
           Shanzhu,                    // mangosteen
           SmallXiangjiao,             // banana
           GrayHungryStrangeFish,      // strange fish
           HungryStrangeFish,          // strange fish
           StrangeFish,                // strange fish
           GouyuBig,                   // gogok
           GouyuSmall,                 // gogok
           HuangshulangObj,            // yellow weasel
           Shanzhuguo,                 // santol
           Yaoguo,                     // cashew
           ZonglvLeaf,                 // palm leaf
           Huasheng,                   // peanut
           Yecai2,                     // wild vegetables
           HuangyuFresh,               // crimson goby
           HuangyuCanEat,              // baked crimson goby
           ShirenFishFresh,            // piranha
           ShirenFishCanEat,           // baked piranha
           DieMiguan,                  // ratel, dead
           MiguanObj,                  // ratel
           HemaObj,                    // hippo
           DieHema,                    // hippo, dead
           GuofuObj,                   // fruit bat
           LingyangObj,                // antelope
           CookKaoyudacan,             // fish feast
           CookJianguoshala,           // nut salad
           SeedHuasheng,               // peanut seed
           BociwanaStrangeStone,       // strange stone
           Xiantao,                    // peach
           PutiGuo,                    // bodhi fruit
           Shuijinglan,                // crystal orchid
           Lusun,                      // asparagus
           Baimuer,                    // white fungus
           MantuoluoHua,               // datura flowers
           WojuFresh,                  // stem lettuce
           WojuCanEat,                 // baked stem lettuce
           StoneFishFresh,             // stonefish
           StoneFishCanEat,            // baked stonefish
           FrogHuangquan,              // ghostdom frog
           TanglangxiaFresh,           // mantis shrimp
           TanglangxiaCanEat,          // baked mantis shrimp
           BandianxiaFresh,            // spot prawn
           BandianxiaCanEat,           // baked spot prawn
           LangzhuObj,                 // tarantula
           EmoObj,                     // shadowfiend
           DieEmo,                     // shadowfiend, dead
           HeliObj,                    // beaver
           KangduNang,                 // venom sac
           JieduJi,                    // antidote
           BambooBoxWithDuWater,       // poison water
           ShupiBoxWithDuWater,        // poison water
           CookBaimuerShala,           // white fungus salad
           CookShechiKaochuan,         // luxury skewers
           CookShibanMoguRou,          // mushroom meat
           SeedWoju,                   // stem lettuce seed
           SeedShengcai,               // lettuce seed
           SeedShiliu,                 // pomegranate seed
           Shengcai,                   // lettuce
           Shiliu,                     // pomegranate
           Chiba,                      // shakuhachi
           MusicSign1,                 // music sprite
           MusicSign2,                 // music sprite
           MusicSign3,                 // music sprite
           MusicSign4,                 // music sprite
           Fozhu,                      // beads
           Shuqin,                     // harp
           Barrior                     // bamboo fence, while it is carried
);
