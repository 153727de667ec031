#pragma once

#include <functional>

#include "engine/ui/Graphics.h"

/// What plays in place of a video: a picture of one of the game's lands, for a few real seconds.
class AdvertCard : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// `onClosed` is told whether the card was watched to its end.
    void Show(std::function<void(bool watched)> onClosed);

private:
    void Close(bool watched);

    engine::Ref<engine::Image> picture, progress;
    engine::Ref<engine::Text> landName, story;
    std::function<void(bool)> closed;
    float length = 4;
    float shownFor = 0;
};
