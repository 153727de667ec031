#pragma once

#include <optional>

#include "core/GameEnums.h"
#include "engine/ui/Graphics.h"
#include "ui/hud/MouthMessages.h"

class FloatingMessage;

/// The picture balloon that says without words what is missing or wrong.
class LookImageManager : public engine::Singleton<LookImageManager, MouthMessages> {
public:
    void Bind(engine::Fields& field) override;

    void ShowLookImage(ImageMsg imgMsg);
    /// A message of whoever borrowed the balloon.
    void ShowOtherImage(ImageMsg msg) { CommLookImage(msg); }
    void CommLookImage(ImageMsg imgMsg);

private:
    void MoveAnchor(engine::Ref<engine::Object> anchor) override;

    engine::Ref<FloatingMessage> bubble;
    engine::Ref<engine::Widget> back;
    engine::Ref<engine::Image> icon, dangerTypeImage;
    std::optional<ImageMsg> shown;  ///< The latest message.
};
