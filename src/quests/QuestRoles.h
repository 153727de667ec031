#pragma once

#include <span>
#include <vector>

#include "player/QuestButtons.h"
#include "world_objects/BaseWupi.h"
#include "world_objects/gathering/BaseFloorWupi.h"

// What HideTaskManager asks of the quest objects that register with it or that it brings back. A line's own class
// derives from its role, so that the manager knows none of them.

/// The dry spring of SecretWater.
class QuestSpring : public BaseWupi {
public:
    /// It fills, and the line is finished.
    virtual void FinishTheTask() = 0;
    virtual void SetWaterComeOnlineForPlayer2() = 0;

    std::vector<engine::Ref<engine::Object>> fourPoints;  ///< Where the sign stones belong.
};

class QuestSignStone : public BaseFloorWupi {
public:
    /// It lies on a point: its sign lights up.
    virtual void SetSignEnable() = 0;
};

/// The pentagon or the triangle of GaoshanStones.
class QuestStoneCircle : public BaseWupi {
public:
    /// Each of its points has one of these stones on it.
    virtual bool CheckStonePutPoint(std::span<const engine::Ref<engine::Object>> stones) const = 0;
    virtual void CheckFirePutPoint(engine::Vec3 fire) = 0;
    /// Shows its pieces as the stage asks.
    virtual void CheckThingsShow() = 0;
};

/// The big turtle of TurtleFindMother.
class QuestTurtle : public TurtleFerryButtons {
public:
    virtual void FirstCome() = 0;
};

/// Where the gems (baoshi) of SevenBaoshi are fished out.
class QuestWhirlpool : public BaseWupi {
public:
    virtual bool CheckCanFishBaoshi(engine::Vec3 point) const = 0;
    virtual void GetTheBaoshi(int end) = 0;
};

/// The grave (fengmu) of OldManAgain.
class QuestGrave : public BaseWupi {
public:
    virtual void CheckFengmuGetWater(engine::Vec3 point) = 0;
};

/// The tree in which the flute (chiba) of OldManAgain hangs.
class QuestFluteTree : public FluteTreeButtons {
public:
    virtual void CheckChibaDownFloor(engine::Vec3 deadBird) = 0;
};

/// A hidden note of FindAolufei.
class QuestMusicSign : public BaseWupi {
public:
    /// True if a flute played there has revealed it.
    virtual bool CheckSign(engine::Vec3 point) = 0;
};

/// A companion or haunt that no save holds, and that the manager makes anew when its stage is loaded.
class QuestReturner {
public:
    virtual void Return() = 0;

protected:
    ~QuestReturner() = default;
};
