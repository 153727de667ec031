/*
 * Shows one line of talk beside a head icon for a few seconds: SetTask fills the row and starts
 * the countdown, and OnFrame runs it down, fades the row and hides it.
 */
#include "online/OnlineTalkItem.h"

#include <algorithm>

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kShowSeconds = 3.75f;
constexpr float kFadeSeconds = 0.5f;
constexpr engine::Color kOwnWords{1, 1, 0.5f, 1};
constexpr engine::Color kPartnersWords{0.9f, 0.9f, 0.9f, 1};

}  // namespace

void OnlineTalkItem::Bind(engine::Fields& field) {
    field("headIcon", headIcon);
    field("talkText", talkText);
}

void OnlineTalkItem::OnFrame() {
    if (needTime <= 0) return;
    // The clamp keeps the row opaque until the fade: 3 seconds left give 6, cut to 1, while 0.25
    // give 0.5.
    needTime -= engine::Time::Delta();
    // Over the last half second the row fades out.
    Get<engine::Group>()->alpha = std::clamp(needTime / kFadeSeconds, 0.f, 1.f);
    if (needTime > 0) return;
    isActive = false;
    Owner().SetActive(false);
}

void OnlineTalkItem::SetTask(int head, std::string_view talk, bool self) {
    headIcon->sprite = BuildUtil::GetOnlineHeadSprite(head);
    talkText->text = ": " + std::string(talk);
    talkText->color = self ? kOwnWords : kPartnersWords;
    // A finished fade leaves alpha at 0, so a reused row would otherwise start invisible.
    Get<engine::Group>()->alpha = 1;
    needTime = kShowSeconds;
    isActive = true;
    Owner().SetActive(true);
}
