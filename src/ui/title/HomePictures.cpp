#include "ui/title/HomePictures.h"

#include "engine/Basics.h"

namespace {

constexpr float kPictureTime = 6, kFadeTime = 1;
constexpr float kPulsePeriod = 3.5f, kPulsePeak = 2.5f, kPulseAlpha = 0.5f;

}  // namespace

void HomePictures::Bind(engine::Fields& field) {
    field("images", images);
    field.State("imageStart", imageStart);
}

void HomePictures::OnCreate() {
    ChoseTheLastImage(engine::CosmeticRandom::Range(0, static_cast<int>(images.size())));
}

void HomePictures::OnFrame() {
    imageTime -= engine::Time::Delta();
    const size_t next = Next();
    if (imageTime <= 0) return ChoseTheLastImage(next);
    if (imageTime >= kFadeTime || next == imageStart) return;
    // Only the upper of the two fades, or the darkness behind them would show through.
    const float left = imageTime / kFadeTime;
    images[next]->color.a = next > imageStart ? 1 - left : 1;
    images[imageStart]->color.a = next > imageStart ? 1 : left;
}

void HomePictures::ChoseTheLastImage(size_t ord) {
    imageStart = ord;
    imageTime = kPictureTime;
    for (size_t i = 0; i < images.size(); ++i) {
        // The next one waits clear rather than inactive, which has it rasterised in the meantime.
        images[i]->color.a = i == ord ? 1 : 0;
        images[i]->Owner().SetActive(i == ord || i == Next());
    }
}

void OutlinePulse::OnFrame() {
    outTime = std::fmod(outTime + engine::Time::Delta(), kPulsePeriod);
    Get<engine::Image>()->color.a = kPulseAlpha * std::max(0.f, 1 - std::abs(outTime - kPulsePeak));
}
