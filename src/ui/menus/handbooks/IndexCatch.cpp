/*
 * Shows two pages under tabs, one of them a table filled from a fixed list of animals and the
 * means that work on them. Opening the screen always starts on the method page, and the rows are
 * made when the table is first chosen. Each row keeps its animal, so that its name can be looked
 * up again without rebuilding the row.
 */
#include "ui/menus/handbooks/IndexCatch.h"

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"
#include "ui/menus/SelectManager.h"

namespace {

using enum Wuping;

constexpr engine::Color kChosenTab{0.16f, 0.24f, 0, 0.87f}, kOtherTab{0.63f, 0.63f, 0.63f, 0.87f};

// Rows appear in this order, and the flags follow the order given at `Means`. FishMeatFresh with
// {0, 1, 0, 1, 1} is thus marked for bamboo fork, fishing rod and firecracker.
constexpr std::pair<Wuping, IndexCatchItem::Means> catchMap[] = {
    {FrogObject, {1, 1, 1, 1, 1}},      {FishMeatFresh, {0, 1, 0, 1, 1}},   {BirdObject, {0, 0, 1, 0, 0}},
    {TuziObj, {0, 1, 1, 0, 1}},         {SijiaosheObj, {1, 0, 0, 0, 1}},    {YezixieFresh, {0, 1, 1, 0, 1}},
    {SeaLuyuFresh, {0, 1, 0, 1, 1}},    {PangxieFresh, {1, 1, 1, 1, 1}},    {DalongxiaFresh, {0, 1, 0, 1, 1}},
    {NianyuFresh, {0, 1, 0, 1, 1}},     {YeyaObj, {0, 0, 1, 0, 0}},         {LuyuFresh, {0, 1, 0, 1, 1}},
    {TuboshuObj, {0, 1, 1, 0, 1}},      {SnakeObj, {1, 1, 0, 0, 1}},        {ChangyuFresh, {0, 1, 0, 1, 1}},
    {XieziObj, {1, 0, 0, 0, 1}},        {XiyiObj, {0, 1, 1, 0, 1}},         {WuzeiFresh, {0, 1, 0, 1, 1}},
    {JianyuFresh, {0, 1, 0, 1, 1}},     {SongshuObj, {1, 1, 1, 0, 1}},      {SongshuTreeObj, {0, 0, 1, 0, 0}},
    {FeiyuFresh, {0, 1, 0, 1, 1}},      {XueyuFresh, {0, 1, 0, 1, 1}},      {SanwenyuObj, {0, 1, 0, 1, 1}},
    {SnowTuziObj, {0, 1, 1, 0, 1}},     {WuyaObj, {0, 0, 1, 0, 0}},         {JijuxieFresh, {1, 1, 1, 1, 1}},
    {ChujiObj, {0, 0, 1, 0, 0}},        {HuangshulangObj, {0, 1, 1, 0, 1}}, {GuofuObj, {0, 0, 1, 0, 0}},
    {ShirenFishFresh, {0, 1, 0, 1, 1}}, {MiguanObj, {1, 1, 1, 0, 1}},       {FrogHuangquan, {1, 1, 1, 1, 1}},
    {LangzhuObj, {1, 0, 0, 0, 1}},      {StoneFishFresh, {0, 1, 0, 1, 1}},  {TanglangxiaFresh, {0, 1, 0, 1, 1}},
};

}  // namespace

void IndexCatchItem::Bind(engine::Fields& field) {
    field("catchIcon", catchIcon);
    field("catchName", catchName);
    field("catchEnable", catchEnable);
}

void IndexCatchItem::ShowCatch(Wuping animal, const Means& catchs) {
    myWuping = animal;
    catchIcon->sprite = BuildUtil::GetWupingSprite(animal);
    // The array of marks takes its size from `Means`, so the index fits both; a new means needs a
    // mark bound as well.
    for (size_t i = 0; i < catchs.size(); ++i) catchEnable[i]->SetActive(catchs[i]);
    ShowText();
}

void IndexCatchItem::ShowText() {
    catchName->text = BuildUtil::GetWupingName(myWuping).value_or("");
}

void IndexCatch::Bind(engine::Fields& field) {
    ListIndex::Bind(field);
    field("menuObj1", menuObj1);
    field("menuObj2", menuObj2);
    field("contentObj1", contentObj1);
    field("contentObj2", contentObj2);
    field.OnClick("MenuObj1", [this] { ShowContent(Page::Method); });
    field.OnClick("MenuObj2", [this] { ShowContent(Page::Table); });
}

void IndexCatch::OpenIndex() {
    // This also plays the click sound, but SelectManager plays its opening sound on the same
    // source straight after, which cuts the click off.
    ShowContent(Page::Method);
    ListIndex::OpenIndex();
}

void IndexCatch::ShowContent(Page page) {
    const bool table = page == Page::Table;
    // The check for an empty list keeps later visits to the table from adding the same rows again.
    if (table && items.empty()) {
        for (const auto& [animal, means] : catchMap) {
            AddRow<IndexCatchItem>("Prefab/Home/IndexCatchItem").ShowCatch(animal, means);
        }
    }
    menuObj1->color = table ? kOtherTab : kChosenTab;
    menuObj2->color = table ? kChosenTab : kOtherTab;
    contentObj1->SetActive(!table);
    contentObj2->SetActive(table);
    SelectManager::instance->PlayBtnClickSound();
}
