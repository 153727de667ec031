#pragma once

#include "world_objects/BaseWupi.h"
#include "world_objects/hazards/BaseStayHurtWupi.h"

// The quest objects that the buttons floating over them call (`WorldButtons`), as those buttons see them. The objects
// themselves belong to their quest lines in `quests/`.

/// The dying old man of HelpOldMan.
class OldManButtons : public BaseWupi {
public:
    virtual void OldManDrinkWater() = 0;
    /// Maizang: the burial.
    virtual void StartMaiZang() = 0;
};

/// The old man's lost dog.
class DogButtons : public BaseWupi {
public:
    virtual void DogDrinkWater() = 0;
    virtual void DogEatMeat() = 0;
    virtual void DogBaoza() = 0;
};

/// A pangolin (chuansanjia) of HelpChuansanjia: the one pinned under the rock, or the one that waits at the hidden
/// place.
class ChuansanjiaButtons : public engine::Component {
public:
    /// Breaks the rock off it.
    virtual void HelpChuansanjia() = 0;
    /// It uncovers the hidden place.
    virtual void ChuanSanjiaHelpFindStone() = 0;
};

/// The wild hive of TasteOfHoney.
class HiveButtons : public engine::Component {
public:
    /// Takes the honey.
    virtual void StartCaiji() = 0;
};

/// The flat stone before the hive, where flowers lure the bees.
class FlowerStoneButtons : public engine::Component {
public:
    virtual void LookDetail() = 0;
    /// Lays three flowers on it.
    virtual void PutFollow() = 0;
};

/// A pattern stone of GaoshanStones, on which the player lays an offering. It lives inside its circle's object.
class PatternStoneButtons : public engine::Component {
public:
    virtual void CheckPutThing() = 0;
};

/// The bear's little turtles of TurtleFindMother.
class TurtleGroupButtons : public BaseWupi {
public:
    /// Lures them out of their shells with a wild vegetable (yecai).
    virtual void GiveYecai() = 0;
    virtual void PickTurtles() = 0;
};

/// The fourth little turtle, which went missing.
class FourthTurtleButtons : public BaseWupi {
public:
    virtual void GetThe4Turtles() = 0;
};

/// The turtles' nest, where they are let go.
class TurtleNestButtons : public BaseWupi {
public:
    virtual void FinishTheTurtleTask() = 0;
};

/// The big turtle that ferries the player across the lake. Its button sits on the turtle itself, a level deeper.
class TurtleFerryButtons : public BaseWupi {
public:
    virtual void ClickToMove() = 0;
};

/// The pepper plant of DibaoTianxing.
class PepperPlantButtons : public BaseWupi {
public:
    virtual void GiveTheWater() = 0;
};

/// The tree that the walking pepper fells, with the scroll in its fallen crown.
class FelledTreeButtons : public BaseStayHurtWupi {
public:
    /// Juanzhou: the scroll.
    virtual void DoCaijiJuanzhou() = 0;
};

/// The goddess at the end of the zodiac houses, holding out her shield.
class GoddessButtons : public BaseWupi {
public:
    virtual void GetYadiannaDunpai() = 0;
};

/// The stone at the start of the crab race of Cancer.
class CrabRaceButtons : public engine::Component {
public:
    virtual void OpenTheStone() = 0;
};

/// A lotus of the Virgo house's pond.
class LotusButtons : public engine::Component {
public:
    virtual void GiveTheWater() = 0;
};

/// The scales of the Libra house, with a button on each side.
class ScalesButtons : public BaseWupi {
public:
    virtual void TianchengPutLeft() = 0;
    virtual void TianchengPutRight() = 0;
};

/// A hole of the Scorpio house's field, into which a scorpion's hook (dugou) is put.
class HookHoleButtons : public engine::Component {
public:
    virtual void PutTheDugou() = 0;
};

/// The Capricorn rock, split open with the stone sword in it.
class SwordRockButtons : public BaseStayHurtWupi {
public:
    virtual void GetTheSowrd() = 0;
};

/// The Aquarius altar, where the ice crystals and then the fire sword are laid.
class AquariusAltarButtons : public engine::Component {
public:
    virtual void PutTheShuipingShitai() = 0;
};

/// The magic flower of BigCaomei, and the spot where it grew.
class MagicFlowerButtons : public BaseWupi {
public:
    /// Jiedu: clears the poison gas.
    virtual void StartJiedu() = 0;
    /// Picks the giant strawberry.
    virtual void StartCaijiDacaimei() = 0;
    /// Wajue: digs out the withered plant.
    virtual void StartWajue() = 0;
};

/// The mural stone of Dahan, with its offering table.
class MuralStoneButtons : public BaseWupi {
public:
    /// Gongping: an offering.
    virtual void PutGongpingOnStone() = 0;
};

/// The rock pool of StrangeFish, where the fed fish is let go.
class StrangeFishPoolButtons : public BaseWupi {
public:
    virtual void LetNormalFishGo() = 0;
};

/// The big gogok that the freed fish leaves at its pool.
class BigGouyuButtons : public engine::Component {
public:
    virtual void GetBigGouyuUp() = 0;
};

/// A small gogok lying where the son was lost.
class SmallGouyuButtons : public engine::Component {
public:
    virtual void GetSmallGouyuUp() = 0;
};

/// The sea shrine of Gouyu, on which the gogoks are laid.
class ShrineButtons : public BaseWupi {
public:
    virtual void PutGouyuOnShenkan() = 0;
};

/// The trident before the shrine, sealed until the son touches it.
class TridentButtons : public engine::Component {
public:
    virtual void GetShanjiaoChaUp() = 0;
};

/// The buried treasure map of TreasureMap.
class BuriedMapButtons : public BaseWupi {
public:
    /// Wajue: digging it up.
    virtual void StartWajueMap() = 0;
};

/// The sapphire that a wolf of TreasureMap dropped.
class WolfGemButtons : public engine::Component {
public:
    virtual void GetWolfBlueBaoshi() = 0;
};

/// The statue of Odin, which takes the seven sapphires.
class OdinStatueButtons : public BaseWupi {
public:
    virtual void PutOdinBaoshiOn() = 0;
};

/// A snow pile of the first Odin trial.
class CleanSnowButtons : public engine::Component {
public:
    virtual void CleanSnow() = 0;
};

/// A sign crystal (shuijing) of the fourth Odin trial.
class SignCrystalButtons : public BaseWupi {
public:
    virtual void CleanShuijingSnow() = 0;
};

/// A crystal of the fourth Odin trial that carries no sign.
class DecoyCrystalButtons : public BaseWupi {
public:
    virtual void CleanNormalShuijingSnow() = 0;
};

/// The harp (shuqin) of the last Odin trial.
class HarpButtons : public engine::Component {
public:
    virtual void PlayTheShuqin() = 0;
};

/// The strange stone that the monkey of StrangeStone throws back, once it has landed.
class StrangeStoneButtons : public engine::Component {
public:
    virtual void PickUpTheStrangeStone() = 0;
};

/// The stone by the badger's home of SeeYouAgain, which the strange stone opens.
class BadgerStoneButtons : public BaseWupi {
public:
    virtual void ClickBtnOpenTheWall() = 0;
};

/// Where Orpheus (Aolufei) lies in the snow, with his harp and the tree on which the beads are hung.
class MusicianButtons : public BaseWupi {
public:
    /// Fozhu: the prayer beads.
    virtual void PutFozhuOnTree() = 0;
    /// Qinxian: the harp's strings.
    virtual void PutFourQinxian() = 0;
    /// Takes the beads and the harp (shuqin).
    virtual void GetFozhuShuqing() = 0;
};

/// The tree of OldManAgain from which a shot bird knocks the flute (chiba).
class FluteTreeButtons : public BaseWupi {
public:
    virtual void GetChibaOnPackage() = 0;
};
