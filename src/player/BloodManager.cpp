/*
 * Fades a row of images in one after another and out together: ShowBlood starts the clock, OnFrame
 * derives each alpha from it, and Reset hides them after 1.2 seconds.
 */
#include "player/BloodManager.h"

#include <algorithm>

#include "engine/Basics.h"
#include "engine/ui/Graphics.h"

namespace {

constexpr float kShowSeconds = 1;
constexpr float kFadeSeconds = 0.2f;
constexpr float kSecondsBetweenImages = 0.1f;

}  // namespace

void BloodManager::Bind(engine::Fields& field) {
    field("bloodObjs", bloodObjs);
    field("bloods", bloods);
    field.State("show", show);
}

void BloodManager::OnFrame() {
    if (!show) return;
    elapsed += engine::Time::Delta();
    const float left = kShowSeconds + kFadeSeconds - elapsed;
    if (left <= 0) return Reset();
    for (size_t i = 0; i < bloods.size(); ++i) {
        const float age = elapsed - i * kSecondsBetweenImages;
        // The smaller of age and time left drives the fade: at 0.2 seconds the first three alphas
        // are 1, 0.5 and 0.
        bloods[i]->color.a = std::clamp(std::min(age, left) / kFadeSeconds, 0.f, 1.f);
    }
}

void BloodManager::ShowBlood() {
    show = true;
    elapsed = 0;
    for (const auto& image : bloods) image->color = engine::kWhite.WithAlpha(0);
    bloodObjs->SetActive(true);
}

void BloodManager::Reset() {
    show = false;
    bloodObjs->SetActive(false);
}
