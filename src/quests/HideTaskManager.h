#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/GameEnums.h"
#include "engine/scene/Object.h"
#include "progress/HideTaskManager.h"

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

namespace quests {

/// Owns the stages of `::HideTaskManager`, with a HUD row for each started line and the board that describes it.
class HideTaskManager : public engine::Implements<::HideTaskManager, engine::Singleton<HideTaskManager>> {
public:
    using Singleton::instance;

    void Bind(engine::Fields& field) override;
    void OnCreate() override;

    int GetTaskEnd(HideTask task) const override;
    void SetTaskToEnd(HideTask task, int end) override;
    void SetTaskToEndWithPoint(HideTask task, int end) override;
    void SetTaskToEndNoTip(HideTask task, int end) override;
    void SetTaskToEndByOnlinePlayer2(HideTask task, int end) override;
    /// The host's answer to "GetHideTaskEnd".
    void DoHideTaskOnline(std::string_view result) override;
    Stages SaveHideTasks() const override { return hideTaskEnd; }

    void ShowBigBoard(HideTask task, int end);
    void HideBigBoard();

    // The relays pass the world's events to the quest objects below.
    void CheckTheWaterSignStatus() override;
    void CheckGaoshanStonePut1() override;
    void CheckOnlyPutThing1() override;
    void CheckGaoshanFirePut1(engine::Ref<FireWupi> fire) override;
    void CheckGaoshanStonePut2() override;
    void CheckOnlyPutThing2() override;
    void CheckGaoshanFirePut2(engine::Ref<FireWupi> fire) override;
    void SetBigTurtleFirstCome() override;
    bool CheckCanFishBaoshi(engine::Vec3 point) const override;
    void FishOutBaoshi(int end) override;
    void HuluTryDoing() override;
    void CheckGetWaterBesideFenmu(engine::Vec3 point) override;
    void CheckChibaNeedDown(engine::Vec3 point) override;
    void CheckMusicCome(engine::Vec3 point) override;

    // Quest objects register themselves here; see QuestRoles.h.
    engine::Ref<QuestSpring> waterSignPoint;
    std::map<engine::ObjectId, engine::Ref<QuestSignStone>> waterSignStones;  ///< Those on the ground.
    engine::Ref<QuestStoneCircle> gaoshanWujiaoxin;                           ///< The pentagon of stones.
    engine::Ref<engine::Object> gaoshanWujiaoStone;
    engine::Ref<QuestStoneCircle> gaoshanSanjiaoxin;  ///< The triangle of stones.
    std::vector<engine::Ref<engine::Object>> sanjiaoStones;
    engine::Ref<QuestTurtle> gaoshanBigTurtle;
    engine::Ref<QuestWhirlpool> sevenBaoshi;  ///< The gems' whirlpool.
    engine::Ref<QuestGrave> oldmanFenmu;      ///< The old man's grave.
    engine::Ref<QuestFluteTree> chibaTree;    ///< The tree with the flute.
    std::vector<engine::Ref<QuestMusicSign>> musicWups;

    int oldmanAgainTaskEnd = 0;  ///< On level 1, the stored stage of OldManAgain.
    /// On level 11, a firecracker has cracked the Medusa stone. It holds while the level runs, however often the stone
    /// leaves the shown cells, and is never saved.
    bool medusaCracked = false;

private:
    /// Quests that something coming into the bag moves on.
    void ListenToBag();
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

}  // namespace quests
