#pragma once

#include "engine/Enum.h"

/// Everything the player can build, craft or cook. Saves and the online link hold the names: never respell one.
NAMED_ENUM(BuildThing,
           Fire,                       // campfire
           GreenHouse,                 // green shack
           StoneKnife,                 // stone knife
           StoneAx,                    // stone axe
           BambooFork,                 // bamboo fork
           Gong,                       // bow
           Arrow,                      // arrow
           SmallWaterTrap,             // small fishing trap
           SmallBirdTrap,              // small bird trap
           BigWaterTrap,               // fishing net
           BigBirdTrap,                // big bird trap
           HandFire,                   // torch
           ProtectFire,                // campfire mask
           Wadiqi,                     // wooden hoe
           HighTool,                   // bamboo pole
           ShuLine,                    // rope
           BambooBox,                  // bamboo tube
           ShupiBox,                   // bark bowl
           StoneTrap,                  // stone trap
           StoneHouse,                 // stone house
           BambooBoxWithWater,         // one tube of water
           BigAnimalTrap,              // big animal trap
           YeziTrap,                   // coconut crab trap
           Guolvqi,                    // fresh water filter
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
           Lubiao,                     // road sign
           YunshanLeafHouse,           // spruce shack
           XiaTrap,                    // shrimp trap
           CookMalaXiaolongxia,        // spicy crayfish
           CookHexianhui,              // fish feast
           CookYeyaDunZushun,          // stewed duck
           CookYeweiYunaiZhou,         // wild porridge
           CookFengmiBing,             // honey pie
           CookFengmiJiang,            // honey syrup
           Barrior,                    // bamboo fence
           SnakeTrap,                  // snake trap
           WannengTrap,                // almighty water trap
           CookRenshentang,            // ginseng soup
           CookLanmeiShala,            // blueberry salad
           CookZhushunShu,             // stewed marmot
           CookSnakeDunBie,            // snake&turtle soup
           CookGaoshanDunyu,           // mountain fish
           CookLanmeiXierouGao,        // blueberry&crab paste
           ChuChongJi,                 // insecticide
           DangerTrap,                 // hunting trap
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
           BoneNeedle,                 // bone needle
           Baozhu,                     // firecracker
           XiyiTrap,                   // lizard trap
           CookHaiyangkuizeng,         // sea's gift
           CookHuluobo,                // carrot soup
           CookLingzhi,                // ganoderma & scorpion
           CookSeafish,                // sea fish meal
           CookTudoubing,              // potato cake
           CookShexitunguo,            // snake dinner
           FishingTool,                // fishing rod
           Boat,                       // raft
           Fengbiao,                   // wind sign
           PobuHouse,                  // cloth house
           SharkTrap,                  // shark trap
           CookSuanrongqiezi,          // garlic & eggplant
           CookSuanrongkaohaixian,     // grilled seafood
           CookSanzhisongshu,          // three squirrel
           CookMushuyunai,             // cassava porridge
           SnowTrap,                   // snow trap
           SnowHouse,                  // snow house
           CookCishen,                 // sashimi
           CookSnowDunyu,              // snow fish
           CookXuelianYaotang,         // snow lotus soup
           SkinGood,                   // quality fur
           CookXiaoxiyiRouchuan,       // small lizard kebab
           CookYeyuTang,               // wild fish soup
           CookKaoquanshu,             // roast rat
           CookTangjiangcaoCha,        // sugar root tea
           FamilyHouse,                // big shack
           LudouGrassTrap,             // pandanus trap
           CookYeziji,                 // coconut chicken
           CookLudouHanbao,            // pandanus hamburg
           ShanlanWood,                // wood fence
           ShanlanStone,               // stone wall
           ShanlanSnow,                // snow wall
           PiwuHouse,                  // green shack
           CookKaoyudacan,             // fish feast
           CookJianguoshala,           // nut salad
           JieduJi,                    // antidote
           HeliTrap,                   // beaver trap
           CookBaimuerShala,           // white fungus salad
           CookShechiKaochuan,         // luxury skewers
           CookShibanMoguRou           // mushroom meat
);
