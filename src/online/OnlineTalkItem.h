#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One row of the quick chat: the speaker's head and his phrase, which fade after a few seconds.
class OnlineTalkItem : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// `head` is an online role number. One's own words are tinted.
    void SetTask(int head, std::string_view talk, bool self);
    bool GetActive() const { return isActive; }

private:
    engine::Ref<engine::Image> headIcon;
    engine::Ref<engine::Text> talkText;
    float needTime = 0;
    bool isActive = false;
};
