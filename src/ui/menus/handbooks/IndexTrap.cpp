/*
 * Lists traps with pictures of their catches, from a table fixed at compile time. Build makes a
 * row per table entry, and ShowTrap fits the catches into the picture slots that the row's prefab
 * provides. ShowText later goes through the same fitted list to write the captions, so ShowTrap
 * has to come first.
 */
#include "ui/menus/handbooks/IndexTrap.h"

#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "engine/Basics.h"

namespace {

using enum Wuping;

// A list holds at most twelve catches, the capacity of Catches, and both SmallWaterTrap and
// BigWaterTrap already use all twelve. A thirteenth needs a larger capacity there and enough slots
// in the prefab.
constexpr std::pair<BuildThing, IndexTrapItem::Catches> trapMap[] = {
    {BuildThing::SmallBirdTrap, {BirdObject, LaoshuObj, WuyaObj, GuofuObj}},
    {BuildThing::BigBirdTrap,
     {BirdObject, SanjiBirdObj, HainiaoObj, YeyaObj, WuyaObj, NangShu, ChujiObj, HuangshulangObj, GuofuObj}},
    {BuildThing::SmallWaterTrap,
     {LittleFishMeat, ShrimpMeat, XiaolongxiaFresh, HaixiaFresh, PangxieFresh, HuangshanFresh, AngciFresh, FeiyuFresh,
      NiqiuFresh, JijuxieFresh, HuangyuFresh, BandianxiaFresh}},
    {BuildThing::XiaTrap, {ShrimpMeat, XiaolongxiaFresh, HuangshanFresh, PangxieFresh}},
    {BuildThing::BigWaterTrap,
     {FishMeatFresh, SeaLuyuFresh, DalongxiaFresh, JiayuFresh, NianyuFresh, LuyuFresh, ChangyuFresh, WuzeiFresh,
      XueyuFresh, ShirenFishFresh, TanglangxiaFresh, StoneFishFresh}},
    {BuildThing::StoneTrap,
     {TuziObj, LaoshuObj, SijiaosheObj, XieziObj, SongshuObj, SnowTuziObj, HuangshulangObj, LangzhuObj}},
    {BuildThing::BigAnimalTrap,
     {DeerObj, PigObj, SanjiBirdObj, HainiaoObj, YeyaObj, TuziObj, TuboshuObj, YangObj, LingyangObj, MiguanObj}},
    {BuildThing::YeziTrap, {YezixieFresh}},
    {BuildThing::SnakeTrap, {SnakeObj}},
    {BuildThing::WannengTrap, {AngciFresh, LuyuFresh, FishMeatFresh, NianyuFresh, JiayuFresh, FeiyuFresh, XueyuFresh}},
    {BuildThing::XiyiTrap, {XiyiObj}},
    {BuildThing::SharkTrap, {SmallShakeObj, JianyuFresh, SanwenyuObj}},
    {BuildThing::SnowTrap, {XunluObj, SnowHuliObj}},
    {BuildThing::LudouGrassTrap, {PigObj, ChujiObj}},
    {BuildThing::HeliTrap, {HeliObj}},
};

}  // namespace

void IndexTrapItem::Bind(engine::Fields& field) {
    field("trapIcon", trapIcon);
    field("trapAnims", trapAnims);
}

void IndexTrapItem::ShowTrap(BuildThing trap, const Catches& anims) {
    trapIcon->sprite = BuildUtil::GetBuildSprite(trap);
    // Catches beyond the number of slots are dropped from the end: twelve catches on a row with
    // ten slots keep the first ten. ShowText relies on this when it indexes trapAnims by myAnims.
    myAnims.assign(anims.begin(), anims.begin() + std::min(anims.size(), trapAnims.size()));
    for (size_t i = 0; i < trapAnims.size(); ++i) {
        // Slots without a catch are hidden together with the text below them.
        trapAnims[i]->Owner().SetActive(i < myAnims.size());
        if (i < myAnims.size()) trapAnims[i]->sprite = BuildUtil::GetWupingSprite(myAnims[i]);
    }
}

void IndexTrapItem::ShowText() {
    for (size_t i = 0; i < myAnims.size(); ++i) {
        // An item without a name gets an empty caption.
        trapAnims[i]->Owner().GetInChildren<engine::Text>()->text =
            GameData::lang == Language::English ? "" : BuildUtil::GetWupingName(myAnims[i]).value_or("");
    }
}

void IndexTrap::Build() {
    for (const auto& [trap, anims] : trapMap) AddRow<IndexTrapItem>("Prefab/Home/IndexTrapItem").ShowTrap(trap, anims);
}
