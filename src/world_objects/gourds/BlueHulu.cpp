/*
 * Plays hide and seek as the blue gourd's trial. SpeakMyWords starts a short wait, then Hide swaps
 * the body for a BlueHuluHideEnity, whose last catch comes back through TryDoing to Attempt.
 */
#include "world_objects/gourds/BlueHulu.h"

#include "engine/Basics.h"
#include "world_objects/gourds/BlueHuluHideEnity.h"

namespace {

constexpr float kVanishSeconds = 0.5f;
constexpr Phrase kFound{"哈哈哈...真好玩...", "哈哈哈...真好玩...", "Hahaha...It’s fun!"};

}  // namespace

void BlueHulu::Bind(engine::Fields& field) {
    BaseHuluWupi::Bind(field);
    field("lastHideTarget", lastHideTarget);
    field("hideObj", hideObj);
}

void BlueHulu::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    BaseHuluWupi::BeShow(pos, scale, tag, status, isFirstBuild);
    // The chase leads far enough for the gourd to be streamed out and in again.
    if (ifHide) huluObj->SetActive(false);
}

void BlueHulu::SpeakMyWords() {
    After(kVanishSeconds, [this] { Hide(); });
}

void BlueHulu::Hide() {
    // The waking shake and a touch can each start a wait, so the second to arrive must not create
    // another hider.
    if (ifHide || !IsTrialOpen()) return;
    ifHide = true;
    huluObj->SetActive(false);
    engine::Instantiate(hideObj)->Get<BlueHuluHideEnity>()->Init(this, lastHideTarget->Position());
}

void BlueHulu::Attempt() {
    ifHide = false;
    huluObj->SetActive(true);
    SuccessGetHulu(kFound);
}
