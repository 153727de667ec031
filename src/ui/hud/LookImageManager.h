/*
 * Declares the picture counterpart of the speech balloons: a picture request is drawn in a
 * floating bubble that hangs on the anchor kept by the mouth-message base class.
 */
#pragma once

#include <optional>

#include "core/GameEnums.h"
#include "engine/ui/Graphics.h"
#include "hud/LookImageManager.h"
#include "ui/hud/MouthMessages.h"

class FloatingMessage;

namespace hud {

/// Draws the picture balloon of `::LookImageManager`.
class LookImageManager : public MouthMessage<::LookImageManager> {
public:
    void Bind(engine::Fields& field) override;

    void ShowLookImage(ImageMsg imgMsg) override;
    // Takes the same path as CommLookImage, so the two entry points cannot differ in what they
    // draw.
    void ShowOtherImage(ImageMsg msg) override { CommLookImage(msg); }
    void CommLookImage(ImageMsg imgMsg) override;

private:
    void MoveAnchor(engine::Ref<engine::Object> anchor) override;

    engine::Ref<FloatingMessage> bubble;
    engine::Ref<engine::Widget> back;
    engine::Ref<engine::Image> icon, dangerTypeImage;
    std::optional<ImageMsg> shown;  ///< The latest message.
};

}  // namespace hud
