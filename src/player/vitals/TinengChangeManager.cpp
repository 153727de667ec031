/*
 * Queues stat changes and lets them rise one at a time from a point in the world. The manager
 * takes the oldest change and hands it to an item that is not active; the item then moves and
 * fades by itself, and switches itself off when its second is over. That makes it available again,
 * so a fixed set of items serves any number of changes.
 */
#include "player/vitals/TinengChangeManager.h"

#include <fmt/format.h>

#include "catalogue/BuildUtil.h"
#include "core/FloatingText.h"
#include "engine/Basics.h"
#include "engine/render/Camera.h"
#include "player/PeoplePlayer.h"

namespace {

constexpr float kRiseSpeed = 65;
constexpr float kSecondsBetweenPopups = 0.5f;
constexpr engine::Color kGain{0, 1, 0}, kLoss{1, 0, 0};

}  // namespace

void TinengChangeItem::Bind(engine::Fields& field) {
    field("icon", icon);
    field("numText", numText);
    field("rect", rect);
    field("group", group);
}

void TinengChangeItem::Show(TinengChangeEnity change, engine::Vec2 screenPoint) {
    icon->sprite = BuildUtil::GetTinengSprite(change.tinengType);
    // The fraction is cut off, so 2.7 shows as +2.
    numText->text = fmt::format("{:+}", static_cast<int>(change.num));
    numText->color = change.num > 0 ? kGain : kLoss;
    numText->outline = OutlineFor(numText->color);
    rect->SetScreenPosition(screenPoint);
    group->alpha = 0;
    time = 1;
    Owner().SetActive(true);
}

void TinengChangeItem::OnFrame() {
    const float dt = engine::Time::Delta();
    time -= dt;
    group->alpha = FadeMessage(group->alpha, time, dt);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vec2(0, kRiseSpeed * dt));
    if (time <= 0) Owner().SetActive(false);
}

void TinengChangeManager::Bind(engine::Fields& field) {
    field("items", items);
}

void TinengChangeManager::OnStart() {
    // A point that was set before the start is kept.
    if (!mouseTran) mouseTran = PeoplePlayer::instance->GetHeadTopPoint();
}

void TinengChangeManager::SetTinengChange(TinengChange type, float num) {
    // Health counts from one point and the others from two, so a shown number never rounds to 0.
    const float smallestShown = type == TinengChange::HealthChange ? 1 : 2;
    if (std::abs(num) >= smallestShown) tinengList.push_back({type, num});
}

void TinengChangeManager::OnFrame() {
    if (tinengList.empty() || !mouseTran) return;
    showTime -= engine::Time::Delta();
    if (showTime > 0) return;
    showTime = kSecondsBetweenPopups;

    const auto idle = std::ranges::find_if(items, [](const auto& item) { return !item->Owner().IsActiveSelf(); });
    // With no item free, the change stays at the front of the queue and is tried again half a
    // second later.
    if (idle == items.end()) return;
    (*idle)->Show(tinengList.front(), engine::Camera::Main()->WorldToScreen(*mouseTran));
    tinengList.pop_front();
}
