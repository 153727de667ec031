#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "progress/TrainTaskManager.h"

namespace engine {
class Group;
class Image;
class Text;
class Widget;
}  // namespace engine

namespace tasks {

/// Draws the title of the training's step and the two pictures that explain throwing.
class TrainTaskManager : public engine::Implements<::TrainTaskManager, engine::Singleton<TrainTaskManager>> {
public:
    using Singleton::instance;

    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    void ShowText(std::string msg);
    void HideText();
    /// The frog's card, or the bird's. It fades while the animal is behind it, and a tap puts it away.
    void ShowTipImage1(engine::Ref<engine::Object> frog);
    void ShowTipImage2(engine::Ref<engine::Object> bird);
    /// Lets the picture fade out.
    void HideTipImage() override { startShowImage = false; }

private:
    void ShowTipImage(engine::Ref<engine::Object> picture, engine::Ref<engine::Object> animal);
    /// The animal of the card is drawn under it.
    bool HidesItsAnimal() const;
    void AnimateTitle();
    void FadeImages();
    void RealHideImage();

    engine::Ref<engine::Widget> backRect;
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Text> text;
    float time = 0;  ///< Seconds left of the title's entrance.

    engine::Ref<engine::Object> tipImage1, tipImage2;
    engine::Ref<engine::Group> images;
    bool isShowImage = false;
    bool startShowImage = false;  ///< Fading in rather than out.
    engine::Ref<engine::Object> shownAnimal;
};

}  // namespace tasks
