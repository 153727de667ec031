/*
 * Picks the tip as the loading scene is created, waits loadingTime seconds, and then loads the
 * next scene. GameData carries both ends of this: loadTip goes out to LoadingEnity, and toGamePlay
 * says whether the way leads into a level or back to level select.
 */
#include "ui/menus/LoadingManager.h"

#include "core/GameData.h"
#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "level/LevelRules.h"

namespace {

// Each tip gives its text in Simplified Chinese, Traditional Chinese and English, in that order.
constexpr Phrase tips[] = {
    {"点击右上角的状态栏即能弹出菜单。", "點擊右上角的狀態欄即能彈出菜單。",
     "Click the upper right corner to show the menu."},
    {"除蛇之外的危险动物都比较怕火。", "除蛇之外的危險動物都比較怕火。",
     "Dangerous animals will stay away from fire but snakes."},
    {"雨天或夜晚长时间在外会影响健康。", "雨天或夜晚長時間在外會影響健康。",
     "Long time outside is not good for health in rain or at night."},
    {"重新拾取陷阱能减小破损概率。", "重新拾取陷阱能減小破損概率。",
     "Re-picking traps can reduce the probability of damage."},
    {"点击正下方的小地图能寻找想要的东西。", "點擊正下方的小地圖能尋找想要的東西。",
     "Click the small map below to find what you want."},
    {"任务太难可以进行切换获得新的任务。", "任務太難可以進行切換獲得新的任務。",
     "Get a new task if the old one is too hard."},
    {"体能处于危险状态时不能保存游戏。", "體能處于危險狀態時不能保存遊戲。",
     "Can't save game when physical fitness is low."},
    {"即使有火也不能太靠近危险动物。", "即使有火也不能太靠近危險動物。",
     "Don't be too close to dangerous animals even if you have a fire."},
    {"狩猎蛇类动物必须攻击它的头部。", "狩獵蛇類動物必須攻擊它的頭部。", "Attack the head of the snake when hunting."},
    {"有些猎物只能在特定区域才能被陷阱捕捉。", "有些獵物只能在特定區域才能被陷阱捕捉。",
     "Some animals can only be captured by traps in particular area."},
    {"在篝火边能够稍微恢复一点体力。", "在篝火邊能夠稍微恢複一點體力。",
     "It can recover a little physical power by the campfire."},
    {"切割鸟鼠或者吃鱼会有几率获得小型尖骨。", "切割鳥鼠或者吃魚會有幾率獲得小型尖骨。",
     "Small bone is from birds, fish and mice."},
    {"砍伐木材或拾取粪便有几率获得蛆虫。", "砍伐木材或拾取糞便有幾率獲得蛆蟲。",
     "Maggot is from excrement and big wood."},
};

}  // namespace

void LoadingManager::Bind(engine::Fields& field) {
    field("loadingTime", loadingTime);
}

void LoadingManager::OnCreate() {
    // The bound comes from the array itself, so a tip can be added or removed without a change
    // here.
    GameData::loadTip = LangUtil::Pick(tips[engine::CosmeticRandom::Range(0, static_cast<int>(std::size(tips)))]);
    After(loadingTime, GoToOtherScene);
}

// Static, as it needs nothing from the component: the destination is read from GameData and the
// level's rules when the wait is over.
void LoadingManager::GoToOtherScene() {
    if (!GameData::toGamePlay) return engine::Scenes::Load("ChoseLevel");
    // A lesson has a scene of its own; the other levels share GamePlayNew.
    engine::Scenes::LoadInBackground(Level::Rules().lesson ? "TrainPlay" : "GamePlayNew");
}
