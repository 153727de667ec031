#pragma once

#include "engine/Enum.h"

// The game's small vocabularies. One that is stored or sent keeps its names or numbers for good.

/// The interface language; ChineseFt is traditional Chinese. Stored by name.
NAMED_ENUM(Language, Chinese, English, ChineseFt);

/// The hidden quest lines, two per level. Stored by name and sent by number.
NAMED_ENUM(HideTask,
           CatchTurtle,       // level 1: catch turtle
           HelpOldMan,        // level 1: help the old man
           SecretWater,       // level 2: secret water
           HelpChuansanjia,   // level 2: help the pangolin
           CookHaixianDacan,  // level 3: seafood dinner
           FindSeaStar,       // level 3: get 5 starfish
           Catch100Longxia,   // level 4: capture 100 crayfish
           TasteOfHoney,      // level 4: the taste of honey
           GaoshanStones,     // level 5: secret on the mountain
           TurtleFindMother,  // level 5: turtles' home
           DibaoTianxing,     // level 6: mysterious pepper
           SaintSeiya,        // level 6: signs of the zodiac
           SevenBaoshi,       // level 7: seven gems
           SevenHulu,         // level 7: seven calabashes
           TreasureMap,       // level 8: a treasure map
           Odin,              // level 8: odin sapphire
           BigCaomei,         // level 9: magic flower
           Dahan,             // level 9: fresco
           StrangeFish,       // level 10: strange fish
           Gouyu,             // level 10: gogok
           StrangeStone,      // level 11: strange stone
           SeeYouAgain,       // level 11: see you again
           FindAolufei,       // level 12: find orpheus
           OldManAgain        // level 12: previous kindness
);

/// What a task of the task board asks for. Stored by name.
NAMED_ENUM(TaskType,
           GetSomeThing,        // get a number of an item kind
           EatSomeThing,        // eat an item kind
           BuildSomeThing,      // build a build kind
           CookSomeThing,       // cook a dish
           FightSomething,      // fight an animal (drive off or kill a predator)
           CatchThingByStone,   // catch an animal with a thrown stone
           CatchThingByZhucha,  // catch an animal with the bamboo fork
           CatchThingByGong,    // catch an animal with the bow
           CatchThingByTrap,    // catch an animal with a trap
           SlideFloorWood,      // split a log (FloorTree)
           SlideFloorStone,     // split a heavy stone (FloorStone)
           DrinkWaterInRiver,   // drink water a number of times in a pool
           DrinkWaterInBox,     // drink water a number of times from a container
           EatFruit,            // eat vegetables and fruit
           EatMeat,             // eat meat
           EatCo3,              // eat carbohydrate food
           AddFireWood,         // add firewood to a fire
           TrustShiwu,          // restore the food stat
           TrustWater,          // restore the water stat
           TrustTili,           // restore stamina
           TrustHealth,         // restore health
           CatchThingByBaozhu   // catch an animal with a firecracker
);

/// Animal kinds. Sent by number.
NAMED_ENUM(Animals, Frog, Fish, Bird,
           Tuzi,  // hare
           Wolf,
           Sijiaoshe,    // skink
           Liegou,       // hyena
           Pangxie,      // crab
           Yezixie,      // coconut crab
           Dalongxia,    // lobster
           Daeyu,        // crocodile
           Yeya,         // wild duck
           Xiaolongxia,  // crayfish
           Tuboshu,      // marmot
           Bear,         // brown bear
           Snake,
           Xiezi,         // scorpion
           Xiyi,          // lizard
           Zhuziguai,     // bamboo monster
           DangerShake,   // shark
           Songshu,       // squirrel
           Jijuxie,       // hermit crab
           Chuji,         // hoatzin
           Juxi,          // komodo
           Huangshulang,  // yellow weasel
           Miguan,        // ratel
           Hema,          // hippo
           Langzhu,       // tarantula
           Emo            // shadowfiend
);

/// The player's clothes slots. The names are part of preference keys.
NAMED_ENUM(Clothes,
           Piyi,         // coat
           Douli,        // rain hat
           Shipin,       // ornament
           RainClothes,  // coir raincoat
           Hutui,        // gaiters
           Shoe          // sandals
);

/// The permanent upgrades of the golden-carrot shop. Stored by name.
NAMED_ENUM(ShopThing,
           ShowFireTime,    // fires show their remaining time
           KnowWeather,     // the weather outlook is shown
           FireTimeAdd60,   // fires can burn 60 s longer
           ThrowThingAdd2,  // 2 more of every throwing tool
           PackageAdd5,     // the bag holds 5 more
           BirdEyes,        // the bird's-eye view
           YingdiAdd200,    // a camp stores 200 more
           ClothesAddLife,  // clothes last 35% longer
           WaterFast,       // faster in water
           NightEyes,       // night vision
           ToolAdd15,       // tools last longer
           TrapShowAnimal   // traps show their catch
);

/// The ranking counters of a level. The names are part of preference keys.
NAMED_ENUM(RankingParam,
           HuntRanking,   // predators killed in hunting traps
           RunRanking,    // predators driven off
           CatchRanking,  // animals caught
           CookRanking,   // dishes cooked
           PlantRanking,  // crops harvested
           DieRanking     // deaths
);

/// Youth-mode category: a child plays under time limits, an adult without. Stored by number.
NAMED_ENUM(PeopleMode, Child, Man);

/// The store through which an edition is published. Sent to the server by name.
NAMED_ENUM(AndroidFrom, LumbriteCome, GooglePlay, Toutiao, Taptap, Huawei, Xiaomi);

/// The playable characters. An online role number is the position here minus one, so the host's Brannoc is -1.
NAMED_ENUM(RoleName, Brannoc, Dunmar, Lisvet, Pardu);

/// The texts saved about the player for each level. The names are part of preference keys.
NAMED_ENUM(PrefsPlayerInfo,
           PlayerHandThings,  // the bag
           PlayerTool,        // tools and their counts
           PlayerHealthInfo,  // the four vital stats
           PlayerWeather,     // day and weather
           PlayerInfo,        // the player's position
           PlayerCamera       // the camera's position
);

/// Markers on the small map: camp, road sign, fresh water, sea, wind sign.
NAMED_ENUM(MapThing, Home, Lubiao, Water, Sea, Fengbiao);

/// The soil plot (nitu) that a seed needs.
NAMED_ENUM(NituType, LandNitu, WaterNitu, BigLandNitu);

/// The vital stats (tineng): food, water, stamina, health. Tables of stats are indexed in this order.
NAMED_ENUM(TinengChange, ShiwuChange, WaterChange, TiliChange, HealthChange);

/// The icon shown over the player's head when an action cannot be done.
NAMED_ENUM(ImageMsg, NeedStoneKnife, NeedStoneAx, WeatherRain,
           LoseTili,   // too little stamina
           LoseShiwu,  // too little food
           LoseWater,  // too little water
           PackageFull,
           NeedGong,  // bow
           NeedFire, NeedArrow,
           NeedWadiqi,    // wooden hoe
           NeedHighTool,  // bamboo pole
           NeedFoodMeat, NeedFoodFruit,
           NeedFoodCo3,  // carbohydrate
           NeedInRiver,
           NeedGuolvqi,     // water filter
           NeedBanbooBox,   // bamboo tube
           NeedChuchongji,  // insecticide
           NeedBoneNeedle,
           NeedQuchong,  // maggot
           NeedFishingTool);

/// The tools whose icon flies to its slot when one is gained.
NAMED_ENUM(ImageFollowType, StoneKnife, StoneAx,
           Huoba,      // torch
           HardStone,  // throwing stone
           Zhucha,     // bamboo fork
           Gong,       // bow
           Arrow,
           Wadiqi,      // wooden hoe
           HighTool,    // bamboo pole
           Chuchongji,  // insecticide
           BoneNeedle,
           Baozhu,  // firecracker
           FishingTool,
           MengguGong  // Mongolian bow
);

/// How long a pulsing highlight stays: 1, 2, 4 or 6 seconds, or until it is taken away.
NAMED_ENUM(PointTipTime, BitTime, LittleTime, NormalTime, LongTime, AlwaysTime);

/// What the watch-an-advert-or-pay dialog is for.
NAMED_ENUM(LookAdType, NewTask, ChangeTask,
           LookWupingWhere,  // show where an item is found
           NightToDay,       // skip the night
           BuyDituMap        // buy the level map
);

/// The poses that the partner's copy of a player takes; ToCaiji is gathering. Sent by number.
NAMED_ENUM(OnlineActionType, ToIdle, ToRun, ToCaiji, ToReadyShoot, ToResetShoot, ToSwim, ToNotSwim, ToSit, ToSleep,
           ToEat, ToEndEat, ToCook, ToEndCook, ToPickUp, ToEndPickUp, ToFishing, ToEndFishing);

/// The rain hat (douli) on the partner's copy of a player. Sent by number.
NAMED_ENUM(OnlineDo, DouliPutOn, DouliPutDown);

/// The occasions on which Brannoc or his wife makes a remark.
NAMED_ENUM(BrannocTalkType, FireCook, TinengDanger, InHungry, InThirsty, InLowHealthy, InLowPower, OutWhenRain,
           OutWhenNight, RunWithDangerAnimal, TrapCatchAnimal, ToolCatchAnimal, TrapBroken);

/// The networks that play rewarded videos. The server orders them by name.
NAMED_ENUM(VelunderAdsType, SecondaryAds, PrimaryAds);

/// Landed projectiles that can be picked up again: stone, bamboo fork, arrow. The names are part of lock tags.
NAMED_ENUM(ThrowThing, ThrowStone, ThrowZuzi, ThrowArrow);

/// The houses of the zodiac quest.
NAMED_ENUM(SaintHome,
           Baiyang,    // Aries
           Jinniu,     // Taurus
           Shuangzi,   // Gemini
           Juxie,      // Cancer
           Shizi,      // Leo
           Chunv,      // Virgo
           Tiancheng,  // Libra
           Tianxie,    // Scorpio
           Sheshou,    // Sagittarius
           Mojie,      // Capricorn
           Shuiping,   // Aquarius
           Shuangyu    // Pisces
);
