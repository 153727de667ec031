/*
 * Shows how far one material's stock has come towards the needed amount, by the fill of the back
 * and the alpha of the icon. A card sets the need and asks for a recount, while an icon with
 * ifTaskCount recounts itself from the bag.
 */
#include "world_objects/build_menu/NeedCailiaoChildEnity.h"

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "player/inventory/HandWupingManager.h"
#include "world_objects/placing/Materials.h"

namespace {

constexpr float kShortAlpha = 0.62f;
constexpr float kRecountSeconds = 0.5f;

}  // namespace

void NeedCailiaoChildEnity::Bind(engine::Fields& field) {
    field("needWpType", needWpType);
    field("needWpNum", needWpNum);
    field("iconBackShadow", iconBackShadow);
    field("iconShadowImage", iconShadowImage);
    field("ifTaskCount", ifTaskCount);
}

void NeedCailiaoChildEnity::SetNeed(Wuping kind, int num) {
    needWpType = kind;
    needWpNum = num;
    iconShadowImage->sprite = BuildUtil::GetWupingSprite(kind);
}

void NeedCailiaoChildEnity::OnEnable() {
    Start(KeepCounting());
}

engine::Sequence NeedCailiaoChildEnity::KeepCounting() {
    CheckVisiable();
    // An ordinary icon is counted once when enabled and then waits for its card; only a task icon
    // keeps polling, every half second.
    while (ifTaskCount) {
        co_await engine::Seconds(kRecountSeconds);
        CheckVisiable();
    }
}

void NeedCailiaoChildEnity::CheckVisiable() {
    if (!IsRunning()) return;
    const int have =
        ifTaskCount ? HandWupingManager::instance->GetHandThingNum(needWpType) : Materials::Count(needWpType);
    const bool isShort = have < needWpNum;
    iconShadowImage->sprite = BuildUtil::GetWupingSprite(needWpType);
    iconShadowImage->color.a = isShort ? kShortAlpha : 1;
    // With 2 of 5 the back fills to 0.4. The division happens only when short, so a need of 0 with
    // a stock of 0 never divides.
    iconBackShadow->fill = isShort ? static_cast<float>(have) / needWpNum : 1;
}

bool NeedCailiaoChildEnity::ifEnough() const {
    // This count ignores ifTaskCount, so for a task icon it can differ from what the icon shows.
    return Materials::Count(needWpType) >= needWpNum;
}
