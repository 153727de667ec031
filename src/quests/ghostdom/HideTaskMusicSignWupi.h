#pragma once

#include <string>

#include "core/Wuping.h"
#include "quests/QuestRoles.h"

namespace engine {
class SpriteRenderer;
class Tween;
}  // namespace engine

/// One of the four strings of Orpheus's harp, become a music sprite that hides where it fell. A flute played close
/// by makes it appear; a moment later it is in the player's bag.
class HideTaskMusicSignWupi : public QuestMusicSign {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

    bool CheckSign(engine::Vec3 point) override;

    std::string signOrder;  ///< Its one digit in the list of sprites found.

private:
    bool IsCollected() const;
    engine::Sequence GetTheMusicSign();

    engine::Ref<engine::SpriteRenderer> signRender;
    engine::Ref<engine::Tween> tweenColor;
    Wuping musicSign = Wuping::MusicSign1;
    bool signHere = true;
};
