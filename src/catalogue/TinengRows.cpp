/*
 * Keeps the icon path, title and description of four stats in a constant table and hands it out as
 * a read-only view. Titles and descriptions come in simplified Chinese, traditional Chinese and
 * English, in that order. Callers see the rows in the order written here.
 */
#include "catalogue/CatalogueRows.h"

namespace {

// Adjacent literals join with nothing between them: "7-" and "10天" become "7-10天", so an English
// text split between words must keep its space inside one piece.
constexpr TinengRow kStats[] = {
    {TinengChange::ShiwuChange,
     "IconUI/foodIcon",
     {"饥饿度", "饑餓度", "Hunger"},
     {"人在饥饿状态下的生命极限是7-"
      "10天，保持食物摄入能不断的提供能力来源。求生过程中会不断的消耗，需要寻找各种食物来源才能生存下去。",
      "人在饑餓狀態下的生命極限是7-"
      "10天，保持食物攝入能不斷的提供能力來源。求生過程中會不斷的消耗，需要尋找各種食物來源才能生存下去。",
      "One can survive maximum 7-10 days without eating anything. Having enough food will keep you fit."}},
    {TinengChange::WaterChange,
     "IconUI/waterIcon",
     {"水分", "水分", "Water"},
     {"水是比食物更加重要的求生因素，求生过程中必须有稳定的水分来源。不同的环境寻找水的来源也会不同，在雨天可以用工具接"
      "水，同时也会摄入一定的水分。",
      "水是比食物更加重要的求生因素，求生過程中必須有穩定的水分來源。不同的環境尋找水的來源也會不同，在雨天可以用工具接"
      "水，同時也會攝入一定的水分。",
      "Water is more important than food. You must have your own stable water source. Different enviorments,different "
      "water sources."}},
    {TinengChange::TiliChange,
     "IconUI/tiliIcon",
     {"体力", "體力", "Vitality"},
     {"体力值的上限是饥饿值加水分值的总和，有充足的体力必须先补充足够的食物和水分。求生会不断地消耗体力，没有体力就不能"
      "使用工具。在营地睡觉能快速恢复体力。",
      "體力值的上限是饑餓值加水分值的總和，有充足的體力必須先補充足夠的食物和水分。求生會不斷地消耗體力，沒有體力就不能"
      "使用工具。在營地睡覺能快速恢複體力。",
      "Physical power is Hunger plus Water. If you have no power, you can't use tools. And sleeping at the camp will "
      "be help you recover quickly."}},
    {TinengChange::HealthChange,
     "IconUI/healthIcon",
     {"健康值", "健康值", "Health"},
     {"长时间淋雨或夜晚不待在营地会降低健康值。保持肉类、蔬果类和碳水化合物食物的均衡摄入，烹饪菜肴能提高健康度。尽量远"
      "离危险动物，否则被攻击受伤会损失更多的健康值。",
      "長時間淋雨或夜晚不待在營地會降低健康值。保持肉類、蔬果類和碳水化合物食物的均衡攝入，烹饪菜肴能提高健康度。盡量遠"
      "離危險動物，否則被攻擊受傷會損失更多的健康值。",
      "Keep a balance diet with meat,vegetables and carbonhydrate food. Cooking meals can make you heathy.Stay away "
      "from dangerous animals."}},
};

}  // namespace

// The span stays valid for the whole run because kStats has static storage, and its length, now 4,
// follows the array.
std::span<const TinengRow> TinengRows() {
    return kStats;
}
