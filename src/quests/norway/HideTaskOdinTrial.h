#pragma once

#include <string_view>
#include <vector>

#include "world_objects/BaseWupi.h"

namespace engine {
class SpriteRenderer;
}

/// What the seven trials of the Odin line share: a sign that is hidden before the trial, red while it runs and
/// green after it, and the three states that a showing sets from the stage. The trial runs from `doingNum` to
/// `doingNumMax` (the same stage for most). Its pieces (`taskObjs`) are hidden before the trial and shown again
/// from its stage on, so that a trial first seen early has them when its time comes. Nothing is shown before the
/// sapphires are set, nor on the second player's game. `Base` is BaseWupi or a role that derives from it.
template <class Base>
class HideTaskOdinTrial : public Base {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

protected:
    virtual void InitUndoState() {}
    virtual void InitDoingState() {}
    virtual void InitDoneState() {}
    /// The trial is passed: its sign turns green at once.
    void TurnGreen();

    engine::Ref<engine::SpriteRenderer> signRender;
    int doingNum = 0;
    int doingNumMax = 0;  ///< 0 for a trial of one stage.
    std::vector<engine::Ref<engine::Object>> taskObjs;

private:
    void ShowPieces(bool shown);
};

extern template class HideTaskOdinTrial<BaseWupi>;
