#pragma once

#include "engine/scene/Component.h"

/// The dialog that sells a level's small helps, as the game below the screens opens it. The dialog itself is
/// `adverts::LookAdTipManager` (`ui/adverts/`); none in a scene without one.
class LookAdTipManager {
public:
    static inline engine::Implementer<LookAdTipManager> instance;

    virtual void OpenNewTaskTip() = 0;
    /// `id` is the task's slot on the board.
    virtual void OpenChangeTaskTip(int id) = 0;
    /// Skips the night at once where the server has made that free.
    virtual void OpenNightToDayTip() = 0;
    /// Takes that question back once the night is over, so that nothing is paid for it.
    virtual void CloseNightToDayTip() = 0;
    virtual void OpenBuyDituMapTip() = 0;
    virtual void CloseTip() = 0;

    bool tipOpen = false;

protected:
    ~LookAdTipManager() = default;
};
