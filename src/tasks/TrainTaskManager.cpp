/*
 * Fades in a title with a swell, and shows one of two picture cards that gives way to the animal
 * behind it. ShowText and ShowTipImage only set the starting values, and OnFrame then plays both
 * effects from the frame time. Hiding the title takes effect at once, while a card is faded by
 * FadeImages until RealHideImage puts it away.
 */
#include "tasks/TrainTaskManager.h"

#include <algorithm>

#include "engine/Basics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphics.h"
#include "player/people/Attention.h"

namespace {

constexpr float kEntranceSeconds = 0.6f;
constexpr float kTitlePadding = 22;
constexpr float kTitleX = 8, kTitleXBesideBag = 312;
constexpr float kBackAlpha = 0.9f;
constexpr float kPictureAlpha = 0.8f;
// Per second.
constexpr float kBackFade = 3, kTextFade = 2, kTextSwell = 0.7f, kPictureFade = 0.5f, kGivingWay = 4;
/// Around an animal's foot, in canvas units: its picture and a little room.
constexpr engine::Rect kAnimalOnScreen{{-40, -10}, {40, 70}};
/// The card is drawn for this shape. On a narrower screen it shrinks with the width, so that it keeps clear of the
/// world in the middle, where the stones fall.
constexpr float kWideAspect = 16.f / 9;

}  // namespace

namespace tasks {

void TrainTaskManager::Bind(engine::Fields& field) {
    field("backRect", backRect);
    field("backImage", backImage);
    field("text", text);
    field("tipImage1", tipImage1);
    field("tipImage2", tipImage2);
    field("images", images);
    field.OnClick("TipImage1", [this] { HideTipImage(); });
    field.OnClick("TipImage2", [this] { HideTipImage(); });
}

void TrainTaskManager::OnFrame() {
    const float x = survivor::Mind().IsLookingIntoBag() ? kTitleXBesideBag : kTitleX;
    backRect->SetAnchoredPosition({x, backRect->AnchoredPosition().y});
    if (time > 0) AnimateTitle();
    if (isShowImage) FadeImages();
}

// The width is measured from the new text, so the text has to be set first. Zero alpha keeps the
// title from flashing at full strength before its first animated frame.
void TrainTaskManager::ShowText(std::string msg) {
    text->text = std::move(msg);
    backRect->SetWidth(text->PreferredSize().x + kTitlePadding);
    backRect->Owner().SetActive(true);
    backImage->color.a = text->color.a = 0;
    time = kEntranceSeconds;
}

void TrainTaskManager::HideText() {
    time = 0;
    backRect->Owner().SetActive(false);
}

// With 0.6 seconds in all, the swell follows the smaller of elapsed and remaining time: it peaks
// at 1 + 0.7 * 0.3 = 1.21 halfway and is back to 1 at the end. The back is full after 0.3 seconds
// and the text after 0.5.
void TrainTaskManager::AnimateTitle() {
    time = std::max(time - engine::Time::Delta(), 0.f);
    const float elapsed = kEntranceSeconds - time;
    backImage->color.a = std::min(kBackFade * elapsed, kBackAlpha);
    text->color.a = std::min(kTextFade * elapsed, 1.f);
    text->Owner().SetScale(1 + kTextSwell * std::min(elapsed, time));
}

void TrainTaskManager::ShowTipImage1(engine::Ref<engine::Object> frog) {
    ShowTipImage(tipImage1, frog);
}

void TrainTaskManager::ShowTipImage2(engine::Ref<engine::Object> bird) {
    ShowTipImage(tipImage2, bird);
}

void TrainTaskManager::ShowTipImage(engine::Ref<engine::Object> picture, engine::Ref<engine::Object> animal) {
    RealHideImage();
    shownAnimal = animal;
    const engine::Vec2 screen = engine::Screen::Size();
    // A 4:3 screen gives 1.33 / 1.78, so the card is drawn at 0.75 of its size; screens wider than
    // 16:9 keep 1.
    images->Owner().SetScale(std::min(1.f, screen.x / screen.y / kWideAspect));
    picture->SetActive(true);
    images->alpha = 0;
    isShowImage = startShowImage = true;
}

bool TrainTaskManager::HidesItsAnimal() const {
    if (!shownAnimal || !shownAnimal->IsActive()) return false;
    const engine::Vec2 foot = engine::Camera::Main()->WorldToScreen(*shownAnimal);
    const engine::Rect card = images->Owner().Get<engine::Widget>()->ScreenRect();
    return card.Overlaps({foot + kAnimalOnScreen.min, foot + kAnimalOnScreen.max});
}

void TrainTaskManager::FadeImages() {
    const bool givesWay = HidesItsAnimal();
    const float wanted = startShowImage && !givesWay ? kPictureAlpha : 0;
    const float rate = givesWay ? kGivingWay : kPictureFade;
    images->alpha = engine::MoveTowards(images->alpha, wanted, rate * engine::Time::Delta());
    // A card that merely gives way also reaches zero, but stays in play because startShowImage is
    // still set, and returns once the animal is clear.
    if (!startShowImage && images->alpha <= 0) RealHideImage();
}

void TrainTaskManager::RealHideImage() {
    isShowImage = false;
    tipImage1->SetActive(false);
    tipImage2->SetActive(false);
}

}  // namespace tasks
