#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/GameEnums.h"
#include "engine/scene/Component.h"

class BaseHuluWupi;
class FireWupi;

/// The stages (`end`) of the level's two hidden quest lines as the world sees them: they only ever rise. On the
/// training level and the second player's game no line is held: every stage reads 0 and raises are ignored. The lines
/// themselves are `quests::HideTaskManager`; none in a scene without one.
class HideTaskManager {
public:
    using Stages = tsl::ordered_map<HideTask, int>;

    static inline engine::Implementer<HideTaskManager> instance;

    /// 0 for a line of another level.
    virtual int GetTaskEnd(HideTask task) const = 0;
    virtual void SetTaskToEnd(HideTask task, int end) = 0;
    /// Also opens the small task board, and points at the row if it is new.
    virtual void SetTaskToEndWithPoint(HideTask task, int end) = 0;
    /// Leaves the HUD as it is.
    virtual void SetTaskToEndNoTip(HideTask task, int end) = 0;
    /// The second player reports a stage to the host.
    virtual void SetTaskToEndByOnlinePlayer2(HideTask task, int end) = 0;
    /// The host's answer to the second player's question about the lines, as "SecretWater:2".
    virtual void DoHideTaskOnline(std::string_view result) = 0;
    /// A copy for the save thread. Every save takes one, so a failed save loses no raise.
    virtual Stages SaveHideTasks() const = 0;

    // Events of the world, relayed to the quest objects. Without its object a relay does nothing.
    virtual void CheckTheWaterSignStatus() = 0;
    virtual void CheckGaoshanStonePut1() = 0;
    virtual void CheckOnlyPutThing1() = 0;
    virtual void CheckGaoshanFirePut1(engine::Ref<FireWupi> fire) = 0;
    virtual void CheckGaoshanStonePut2() = 0;
    virtual void CheckOnlyPutThing2() = 0;
    virtual void CheckGaoshanFirePut2(engine::Ref<FireWupi> fire) = 0;
    virtual void SetBigTurtleFirstCome() = 0;
    virtual bool CheckCanFishBaoshi(engine::Vec3 point) const = 0;
    virtual void FishOutBaoshi(int end) = 0;
    virtual void HuluTryDoing() = 0;
    virtual void CheckGetWaterBesideFenmu(engine::Vec3 point) = 0;
    virtual void CheckChibaNeedDown(engine::Vec3 point) = 0;
    virtual void CheckMusicCome(engine::Vec3 point) = 0;

    engine::Ref<BaseHuluWupi> lastHulu;         ///< The gourd that the player stands at.
    std::vector<std::string> getMusicSignList;  ///< The music signs collected; the level loads and saves them.

protected:
    ~HideTaskManager() = default;
};
