#include "tasks/TrainTaskManager.h"

#include <algorithm>

#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "player/PeoplePlayer.h"

namespace {

constexpr float kEntranceSeconds = 0.6f;
constexpr float kTitlePadding = 22;
constexpr float kTitleX = 8, kTitleXBesideBag = 312;
constexpr float kBackAlpha = 0.9f;
constexpr float kPictureAlpha = 0.8f;
// Per second.
constexpr float kBackFade = 3, kTextFade = 2, kTextSwell = 0.7f, kPictureFade = 0.5f;

}  // namespace

namespace tasks {

void TrainTaskManager::Bind(engine::Fields& field) {
    field("backRect", backRect);
    field("backImage", backImage);
    field("text", text);
    field("tipImage1", tipImage1);
    field("tipImage2", tipImage2);
    field("images", images);
}

void TrainTaskManager::OnFrame() {
    const float x = PeoplePlayer::instance->IsLookingIntoBag() ? kTitleXBesideBag : kTitleX;
    backRect->SetAnchoredPosition({x, backRect->AnchoredPosition().y});
    if (time > 0) AnimateTitle();
    if (isShowImage) FadeImages();
}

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

void TrainTaskManager::AnimateTitle() {
    time = std::max(time - engine::Time::Delta(), 0.f);
    const float elapsed = kEntranceSeconds - time;
    backImage->color.a = std::min(kBackFade * elapsed, kBackAlpha);
    text->color.a = std::min(kTextFade * elapsed, 1.f);
    text->Owner().SetScale(1 + kTextSwell * std::min(elapsed, time));
}

void TrainTaskManager::ShowTipImage1() {
    ShowTipImage(tipImage1);
}

void TrainTaskManager::ShowTipImage2() {
    ShowTipImage(tipImage2);
}

void TrainTaskManager::ShowTipImage(engine::Ref<engine::Object> picture) {
    RealHideImage();
    picture->SetActive(true);
    images->alpha = 0;
    isShowImage = startShowImage = true;
}

void TrainTaskManager::FadeImages() {
    const float wanted = startShowImage ? kPictureAlpha : 0;
    images->alpha = engine::MoveTowards(images->alpha, wanted, kPictureFade * engine::Time::Delta());
    if (!startShowImage && images->alpha <= 0) RealHideImage();
}

void TrainTaskManager::RealHideImage() {
    isShowImage = false;
    tipImage1->SetActive(false);
    tipImage2->SetActive(false);
}

}  // namespace tasks
