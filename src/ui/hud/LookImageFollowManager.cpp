/*
 * Flies a single icon from the anchor to a slot of the interface or a point of the world. The
 * public calls choose sprite, size and target, and `Fly` sets the start and the timer. `OnStep`
 * then moves and fades the icon until the time is up. There is one icon, so a new flight cuts off
 * the one under way.
 */
#include "ui/hud/LookImageFollowManager.h"

#include "catalogue/BuildUtil.h"
#include "core/tables/Table.h"
#include "engine/Basics.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kIconSize = 30;
// The flight includes both fades: 0.2 seconds in, about 0.6 at full opacity, 0.2 out.
constexpr float kFlightSeconds = 1, kFadeSeconds = 0.2f;
// The share of the remaining way covered per second. The icon slows as it nears, and after one
// second about a twentieth of the way is left, by when it has faded out.
constexpr float kApproachRate = 3;

struct ToolIcon {
    std::string_view sprite;
    // Chooses between the two tool slots as the place to fly to.
    bool toDefaultTools = false;
    float size = kIconSize;
};

using enum ImageFollowType;
constexpr std::pair<ImageFollowType, ToolIcon> kToolIcons[] = {
    {StoneKnife, {"IconUI/stoneKnifeIcon", true}},
    {StoneAx, {"IconUI/stoneAxIcon", true}},
    {Wadiqi, {"IconUI/wadiqiIcon", true}},
    {Huoba, {"IconUI/huobaIcon"}},
    {HardStone, {"IconUI/ThrowStone", false, 15}},
    {Zhucha, {"IconUI/zuziicon"}},
    {Gong, {"IconUI/gongjianicon"}},
    {Arrow, {"IconUI/arrowIcon"}},
    {HighTool, {"IconUI/hightool"}},
    {Chuchongji, {"IconUI/chuchongjiIcon"}},
    {BoneNeedle, {"IconUI/yuguzhenIcon"}},
    {Baozhu, {"IconUI/baozhuIcon"}},
    {FishingTool, {"IconUI/fishingIcon"}},
    {MengguGong, {"TaskUI/fenghuanggongIcon"}},
};

}  // namespace

namespace hud {

void LookImageFollowManager::Bind(engine::Fields& field) {
    field("toolUseRect", toolUseRect);
    field("toolDefaultRect", toolDefaultRect);
    field("packageRect", packageRect);
    field("icon", icon);
}

void LookImageFollowManager::ShowIconFollow(ImageFollowType followType) {
    const ToolIcon& tool = Table<ImageFollowType, ToolIcon>(kToolIcons).at(followType);
    const engine::Ref<engine::Widget> slot = tool.toDefaultTools ? toolDefaultRect : toolUseRect;
    // The centre is read once, at the start: the icon does not follow a slot that moves during the
    // flight.
    Fly(engine::Sprite::Load(tool.sprite), tool.size, slot->ScreenRect().Center());
}

void LookImageFollowManager::ShowIconPackageFollow(Wuping wp) {
    Fly(BuildUtil::GetWupingSprite(wp), kIconSize, packageRect->ScreenRect().Center());
}

void LookImageFollowManager::ShowIconCustomFollow(Wuping wp, engine::Vec3 target) {
    // The point is turned into a screen position now, so a camera that moves later does not shift
    // the target.
    Fly(BuildUtil::GetWupingSprite(wp), kIconSize, engine::Camera::Main()->WorldToScreen(target));
}

void LookImageFollowManager::Fly(engine::Sprite sprite, float size, engine::Vec2 screenTarget) {
    engine::Widget& rect = *icon->Get<engine::Widget>();
    rect.SetSize(engine::Vec2(size));
    rect.SetScreenPosition(engine::Camera::Main()->WorldToScreen(*Anchor()));
    icon->sprite = sprite;
    // Clears what an interrupted flight left, so that the fade in starts from nothing.
    icon->color.a = 0;
    icon->Owner().SetActive(true);
    destination = screenTarget;
    showTime = kFlightSeconds;
}

void LookImageFollowManager::OnStep() {
    if (showTime <= 0) return;
    constexpr float dt = engine::Time::kStep;
    showTime -= dt;
    // The change per step is scaled so that a full fade takes `kFadeSeconds`. The goal turns to 0
    // once 0.2 seconds or less are left.
    icon->color.a = engine::MoveTowards(icon->color.a, showTime > kFadeSeconds ? 1.f : 0.f, dt / kFadeSeconds);
    engine::Widget& rect = *icon->Get<engine::Widget>();
    rect.SetScreenPosition(engine::Lerp(rect.ScreenPosition(), destination, kApproachRate * dt));
    // Tested after the countdown, so the icon is hidden in the same step in which its time runs
    // out.
    if (showTime <= 0) icon->Owner().SetActive(false);
}

}  // namespace hud
