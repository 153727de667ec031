/*
 * Turns a task into what the board shows: a sentence in the current language and up to three
 * icons. The kind of task selects a row of kLooks, which supplies the action icon, the sentence
 * pattern and, for kinds with a fixed goal, the object icon. Where the goal varies, name and
 * picture come from BuildUtil, by build for BuildSomeThing and by item otherwise. Sentence fills
 * in the pattern, and GetTaskIntroduce wraps the result when the task is tied to night or rain.
 */
#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "core/LangUtil.h"
#include "tasks/TaskUtil.h"

namespace TaskUtil {
namespace {

// The constant table holds views rather than strings, so the text behind them has to outlive it,
// as string literals do.
struct Look {
    std::string_view actionIcon;
    std::string_view objectIcon;  ///< Empty where the task names an item or a build.
    Phrase sentence;
};

// Each row gives its sentence in Simplified Chinese, Traditional Chinese and English. The names in
// braces must match arguments that Sentence passes. Word order is free, so a translation may put
// {n} before or after {thing}. A kind of task that can reach the board needs a row here, since
// both the sentence and the action icon are looked up by kind.
constexpr std::pair<TaskType, Look> kLookRows[] = {
    {TaskType::GetSomeThing,
     {"IconUI/GetSomeThingIcon", "", {"获得 {n} 个{thing}", "獲得 {n} 個{thing}", "Get {n} {thing}"}}},
    {TaskType::EatSomeThing,
     {"IconUI/EatSomeThingIcon", "", {"食用 {n} 次{thing}", "食用 {n} 次{thing}", "Eat {n} {thing}"}}},
    {TaskType::BuildSomeThing,
     {"IconUI/BuildSomeThingIcon", "", {"制作 {n} 个{thing}", "建造 {n} 個{thing}", "Build {n} {thing}"}}},
    {TaskType::CookSomeThing,
     {"IconUI/huoyanitem", "", {"烹饪 {n} 次{thing}", "烹饪 {n} 次{thing}", "Cook {n} {thing}"}}},
    {TaskType::FightSomething,
     {"IconUI/tiliIcon", "", {"赶跑 {n} 次{thing}", "趕跑 {n} 次{thing}", "Fight with {thing} {times}"}}},
    {TaskType::CatchThingByStone,
     {"IconUI/CatchSomeThingByStoneIcon",
      "",
      {"用坚固的石头捕捉{thing} {n} 次", "用堅固的石頭捕捉{thing} {n} 次", "Use stone to catch {thing} {times}"}}},
    {TaskType::CatchThingByZhucha,
     {"IconUI/zuziicon",
      "",
      {"用{fork}捕捉{thing} {n} 次", "用{fork}捕捉{thing} {n} 次", "Use {fork} to catch {thing} {times}"}}},
    {TaskType::CatchThingByGong,
     {"IconUI/gongjianicon",
      "",
      {"用弓箭捕捉{thing} {n} 次", "用弓箭捕捉{thing} {n} 次", "Use bow to catch {thing} {times}"}}},
    {TaskType::CatchThingByTrap,
     {"IconUI/CatchByTrapIcon",
      "",
      {"用陷阱捕捉{thing} {n} 次", "用陷阱捕捉{thing} {n} 次", "Use trap to catch {thing} {times}"}}},
    {TaskType::CatchThingByBaozhu,
     {"IconUI/baozhuIcon",
      "",
      {"用{baozhu}捕捉{thing} {n} 次", "用{baozhu}捕捉{thing} {n} 次", "Use {baozhu} to catch {thing} {times}"}}},
    {TaskType::SlideFloorWood,
     {"IconUI/SlideWoodIcon",
      "CailiaoUI/floorTreeCailiao",
      {"分解{log} {n} 次", "分解{log} {n} 次", "Split the {log} {times}"}}},
    {TaskType::SlideFloorStone,
     {"IconUI/SlideStoneIcon",
      "CailiaoUI/floorStoneCailiao",
      {"分解{stone} {n} 次", "分解{stone} {n} 次", "Split the {stone} {times}"}}},
    {TaskType::DrinkWaterInRiver,
     {"IconUI/drinkInRiverIcon",
      "IconUI/waterIcon",
      {"在水塘喝水 {n} 容量", "在水塘喝水 {n} 容量", "Drink water {n} in a pool"}}},
    {TaskType::DrinkWaterInBox,
     {"IconUI/drinkinboxIcon",
      "IconUI/waterIcon",
      {"用容器喝水 {n} 容量", "用容器喝水 {n} 容量", "Drink water {n} by a container"}}},
    {TaskType::EatFruit,
     {"IconUI/EatSomeThingIcon",
      "IconUI/eatFruitIcon",
      {"食用蔬果类食物 {n} 次", "食用蔬果類食物 {n} 次", "Have some vege and fruit {times}"}}},
    {TaskType::EatMeat,
     {"IconUI/EatSomeThingIcon",
      "IconUI/eatMeatIcon",
      {"食用肉类食物 {n} 次", "食用肉類食物 {n} 次", "Have some meat {times}"}}},
    {TaskType::EatCo3,
     {"IconUI/EatSomeThingIcon",
      "IconUI/eatCo3Icon",
      {"食用碳水化合物食物 {n} 次", "食用碳水化合物食物 {n} 次", "Have some carbonhyrate food {times}"}}},
    {TaskType::AddFireWood,
     {"IconUI/addWoodIcon",
      "IconUI/huoyanitem",
      {"给{fire}添加{wood} {n} 次", "給{fire}添加{wood} {n} 次", "Add a {wood} to the {fire} {times}"}}},
    {TaskType::TrustShiwu,
     {"IconUI/trustIcon", "IconUI/foodIcon", {"补充定量的食物 {n}", "補充定量的食物 {n}", "Appease hunger {n}"}}},
    {TaskType::TrustWater,
     {"IconUI/trustIcon",
      "IconUI/waterIcon",
      {"补充定量的水分 {n}", "補充定量的水分 {n}", "Replenish body water {n}"}}},
    {TaskType::TrustTili,
     {"IconUI/trustIcon",
      "IconUI/tiliIcon",
      {"补充定量的体力 {n}", "補充定量的體力 {n}", "Recover the physical power {n}"}}},
    {TaskType::TrustHealth,
     {"IconUI/trustIcon",
      "IconUI/healthIcon",
      {"提升定量的健康值 {n}", "提升定量的健康值 {n}", "Recover the health {n}"}}},
};
constexpr Table<TaskType, Look> kLooks = kLookRows;

// The bare braces take the finished sentence as a whole: "Eat 2 ..." becomes "Eat 2 ... at night".
constexpr Phrase kAtNight{"晚上{}", "晚上{}", "{} at night"};
constexpr Phrase kInRain{"雨天{}", "雨天{}", "{} in rain"};

// An item without a name gives an empty string, so the sentence is still built, with a gap where
// the name would be.
std::string NameOf(Wuping item) {
    return BuildUtil::GetWupingName(item).value_or("");
}

std::string Sentence(const TaskParam& task) {
    using BuildUtil::GetBuildName;
    // A build task keeps its goal in bt, the other kinds in wp. For fixed goals the name is looked
    // up as well but goes unused, as their patterns have no {thing}.
    const std::string thing = task.taskType == TaskType::BuildSomeThing ? GetBuildName(task.bt) : NameOf(task.wp);
    // Only the English patterns use this: a total of 1 reads "one time", a total of 3 reads "3
    // times". The Chinese ones put {n} before their own counting word.
    const std::string times = task.totalNum > 1 ? fmt::format("{} times", task.totalNum) : "one time";
    // The pattern is known only at run time, hence fmt::runtime, which gives up the compile-time
    // check: a misspelt name in a row throws when that task is worded. Arguments that a pattern
    // does not mention are ignored, so one call serves all the rows.
    return fmt::format(fmt::runtime(LangUtil::Pick(kLooks.at(task.taskType).sentence)), fmt::arg("n", task.totalNum),
                       fmt::arg("times", times), fmt::arg("thing", thing),
                       fmt::arg("fork", GetBuildName(BuildThing::BambooFork)),
                       fmt::arg("baozhu", GetBuildName(BuildThing::Baozhu)),
                       fmt::arg("fire", GetBuildName(BuildThing::Fire)), fmt::arg("wood", NameOf(Wuping::FireWood)),
                       fmt::arg("log", NameOf(Wuping::FloorTree)), fmt::arg("stone", NameOf(Wuping::FloorStone)));
}

}  // namespace

std::string GetTaskIntroduce(const TaskParam& task) {
    if (task.weather == TaskParam::kAtNight) return LangUtil::Format(kAtNight, Sentence(task));
    if (task.weather == TaskParam::kInRain) return LangUtil::Format(kInRain, Sentence(task));
    return Sentence(task);
}

engine::Sprite GetActionIcons(const TaskParam& task) {
    // Clothes are build tasks too, but show their own icon instead of the one in the table.
    const bool sewing = task.taskType == TaskType::BuildSomeThing && Constants::clothesBuild.contains(task.bt);
    return engine::Sprite::Load(sewing ? "IconUI/yuguzhenIcon" : kLooks.at(task.taskType).actionIcon);
}

engine::Sprite GetWpingSprite(const TaskParam& task) {
    // Has to come first: the row for builds also has an empty objectIcon, and would otherwise be
    // pictured by its item.
    if (task.taskType == TaskType::BuildSomeThing) return BuildUtil::GetBuildSprite(task.bt);
    const std::string_view fixed = kLooks.at(task.taskType).objectIcon;
    return fixed.empty() ? BuildUtil::GetWupingSprite(task.wp) : engine::Sprite::Load(fixed);
}

engine::Sprite GetWeatherIcons(const TaskParam& task) {
    if (task.weather == TaskParam::kAtNight) return engine::Sprite::Load("IconUI/moon");
    if (task.weather == TaskParam::kInRain) return engine::Sprite::Load("IconUI/weatherRainIcon");
    // TaskView::Show assigns this result whatever it is, so the empty sprite also replaces the
    // icon left by an earlier task in the same row.
    return {};
}

}  // namespace TaskUtil
