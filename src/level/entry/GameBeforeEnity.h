#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Group;
class Image;
class Text;
}  // namespace engine

/// The curtain (mengban) behind which a level is built. The second player's stays until the host's world has come
/// and stands around him.
class GameBeforeEnity : public engine::Singleton<GameBeforeEnity> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;

    /// A pause behind it could be neither seen nor ended.
    static bool IsDown() { return instance && instance->IsRunning(); }
    void SetPlayer2Start() { onlineStop = false; }
    void EndMengban();

private:
    engine::Ref<engine::Group> group;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title, tip;
    float totalTime = 4.5f;
    bool onlineStop = false;
};
