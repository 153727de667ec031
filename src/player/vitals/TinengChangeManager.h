#pragma once

#include <deque>
#include <vector>

#include "core/GameEnums.h"
#include "engine/ui/Graphics.h"

struct TinengChangeEnity {
    TinengChange tinengType;
    float num;
};

/// One number that rises from the player's head for a second.
class TinengChangeItem : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    void Show(TinengChangeEnity change, engine::Vec2 screenPoint);

private:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Widget> rect;
    engine::Ref<engine::Group> group;
    float time = 0;
};

/// Shows gains and losses of the vital stats over the player's head, one every half second.
class TinengChangeManager : public engine::Singleton<TinengChangeManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnFrame() override;

    /// Changes too small to matter are dropped.
    void SetTinengChange(TinengChange type, float num);
    void SetOnlineMousePoint(engine::Ref<engine::Object> p) { mouseTran = p; }

    engine::Ref<engine::Object> mouseTran;

private:
    std::vector<engine::Ref<TinengChangeItem>> items;
    std::deque<TinengChangeEnity> tinengList;
    float showTime = 0;
};
