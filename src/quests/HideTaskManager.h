#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/GameEnums.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
class Widget;
}  // namespace engine
class BaseHuluWupi;
class FireWupi;
class HideTaskSmallItem;
class QuestFluteTree;
class QuestGrave;
class QuestMusicSign;
class QuestSignStone;
class QuestSpring;
class QuestStoneCircle;
class QuestTurtle;
class QuestWhirlpool;

/// Owns the stages (`end`) of the level's two hidden quest lines, which only ever rise, with a HUD row for each started
/// line and the board that describes it. On the training level and the second player's game it holds no lines: every
/// stage reads 0 and raises are ignored.
class HideTaskManager : public engine::Singleton<HideTaskManager> {
public:
    using Stages = tsl::ordered_map<HideTask, int>;

    void Bind(engine::Fields& field) override;
    void OnCreate() override;

    /// 0 for a line of another level.
    int GetTaskEnd(HideTask task) const;
    void SetTaskToEnd(HideTask task, int end);
    /// Also opens the small task board, and points at the row if it is new.
    void SetTaskToEndWithPoint(HideTask task, int end);
    /// Leaves the HUD as it is.
    void SetTaskToEndNoTip(HideTask task, int end);
    /// The second player reports a stage to the host.
    void SetTaskToEndByOnlinePlayer2(HideTask task, int end);
    /// The host's answer to "GetHideTaskEnd".
    void DoHideTaskOnline(std::string_view result);
    /// A copy for the save thread. Every save takes one, so a failed save loses no raise.
    Stages SaveHideTasks() const { return hideTaskEnd; }

    void ShowBigBoard(HideTask task, int end);
    void HideBigBoard();

    // Events of the world, relayed to the quest objects below. Without its object a relay does nothing.
    void CheckTheWaterSignStatus();
    void CheckGaoshanStonePut1();
    void CheckOnlyPutThing1();
    void CheckGaoshanFirePut1(engine::Ref<FireWupi> fire);
    void CheckGaoshanStonePut2();
    void CheckOnlyPutThing2();
    void CheckGaoshanFirePut2(engine::Ref<FireWupi> fire);
    void SetBigTurtleFirstCome();
    bool CheckCanFishBaoshi(engine::Vec3 point) const;
    void FishOutBaoshi(int end);
    void HuluTryDoing();
    void CheckGetWaterBesideFenmu(engine::Vec3 point);
    void CheckChibaNeedDown(engine::Vec3 point);
    void CheckMusicCome(engine::Vec3 point);

    // Quest objects register themselves here; see QuestRoles.h.
    engine::Ref<QuestSpring> waterSignPoint;
    std::map<engine::ObjectId, engine::Ref<QuestSignStone>> waterSignStones;  ///< Those on the ground.
    engine::Ref<QuestStoneCircle> gaoshanWujiaoxin;                           ///< The pentagon of stones.
    engine::Ref<engine::Object> gaoshanWujiaoStone;
    engine::Ref<QuestStoneCircle> gaoshanSanjiaoxin;  ///< The triangle of stones.
    std::vector<engine::Ref<engine::Object>> sanjiaoStones;
    engine::Ref<QuestTurtle> gaoshanBigTurtle;
    engine::Ref<QuestWhirlpool> sevenBaoshi;  ///< The gems' whirlpool.
    engine::Ref<BaseHuluWupi> lastHulu;       ///< The gourd that the player stands at.
    engine::Ref<QuestGrave> oldmanFenmu;      ///< The old man's grave.
    engine::Ref<QuestFluteTree> chibaTree;    ///< The tree with the flute.
    std::vector<engine::Ref<QuestMusicSign>> musicWups;

    std::vector<std::string> getMusicSignList;  ///< The music signs collected; the level loads and saves them.
    int oldmanAgainTaskEnd = 0;                 ///< On level 1, the stored stage of OldManAgain.

private:
    /// False for a line that is not played here.
    bool Raise(HideTask task, int end);
    void CommSetTaskToEnd(HideTask task, int end, bool showPointTip);
    /// Brings back what a stored stage needs in the scene.
    void InitHideTask(HideTask hide, int end);
    void RestoreOldMan(int end);
    void CheckStones(engine::Ref<QuestStoneCircle> circle, const std::vector<engine::Ref<engine::Object>>& stones,
                     int end);

    Stages hideTaskEnd;
    std::map<HideTask, engine::Ref<HideTaskSmallItem>> hideTaskItems;
    engine::Ref<engine::Object> smallParent, bigBoard;
    engine::Ref<engine::Text> bigTaskTitle, bigTaskContent;
    engine::Ref<engine::Image> bigTaskIcon;
    engine::Ref<engine::Widget> bigBoardTextBack, bigBoradBack;
};
