/*
 * Shows a small picture in a bubble at the speaker for two seconds. A message is looked up in a
 * table that gives its sprite, its size and perhaps a warning mark; the bubble is then dressed
 * with them and started. The bubble does its own fading and hiding, and showing another message
 * restarts it.
 */
#include "ui/hud/LookImageManager.h"

#include "core/tables/Table.h"
#include "engine/Basics.h"
#include "ui/hud/FloatingMessage.h"

namespace {

constexpr float kSeconds = 2;
// Added to width and height as a whole, so 10 on each side if the picture is centred.
constexpr float kPadding = 20;

constexpr std::string_view kNoMark, kDanger = "IconUI/dangerIcon", kWarning = "IconUI/warnIcon";

struct Picture {
    std::string_view sprite;
    // One number fills both sides, so a row that names no size gets 30 by 30.
    engine::Vec2 size{30};
    std::string_view mark = kNoMark;
};

using enum ImageMsg;
// Only the three rows for lost stamina, food and water carry a mark: a warning for the first,
// danger for the other two.
constexpr std::pair<ImageMsg, Picture> kPictures[] = {
    {NeedStoneKnife, {"IconUI/stoneKnifeIcon"}},
    {NeedStoneAx, {"IconUI/stoneAxIcon"}},
    {WeatherRain, {"IconUI/weatherRainIcon"}},
    {LoseTili, {"IconUI/tiliIcon", {30, 30}, kWarning}},
    {LoseShiwu, {"IconUI/foodIcon", {22, 22}, kDanger}},
    {LoseWater, {"IconUI/waterIcon", {20, 28}, kDanger}},
    {PackageFull, {"IconUI/daizi", {20, 27}}},
    {NeedGong, {"IconUI/gongjianicon"}},
    {NeedFire, {"IconUI/huoyanitem", {25, 29}}},
    {NeedArrow, {"IconUI/arrowIcon"}},
    {NeedWadiqi, {"IconUI/wadiqiIcon"}},
    {NeedHighTool, {"IconUI/hightool"}},
    {NeedFoodMeat, {"IconUI/eatMeatIcon"}},
    {NeedFoodFruit, {"IconUI/eatFruitIcon"}},
    {NeedFoodCo3, {"IconUI/eatCo3Icon"}},
    {NeedInRiver, {"IconUI/drinkInRiverIcon", {30, 20}}},
    {NeedGuolvqi, {"IconUI/GuolvqiIcon"}},
    {NeedBanbooBox, {"IconUI/zuziBox", {17.5f, 30}}},
    {NeedChuchongji, {"IconUI/chuchongjiIcon"}},
    {NeedBoneNeedle, {"IconUI/yuguzhenIcon"}},
    {NeedQuchong, {"MeatUI/quchongIcon"}},
    {NeedFishingTool, {"IconUI/fishingIcon"}},
};

}  // namespace

namespace hud {

void LookImageManager::Bind(engine::Fields& field) {
    field("bubble", bubble);
    field("back", back);
    field("icon", icon);
    field("dangerTypeImage", dangerTypeImage);
    field.State("shown", shown);
}

void LookImageManager::ShowLookImage(ImageMsg imgMsg) {
    // While the bubble is lent, ordinary messages are dropped, not queued. `CommLookImage` makes
    // no such test.
    if (!IsLent()) CommLookImage(imgMsg);
}

void LookImageManager::CommLookImage(ImageMsg imgMsg) {
    const Picture& picture = Table<ImageMsg, Picture>(kPictures).at(imgMsg);
    shown = imgMsg;
    icon->sprite = engine::Sprite::Load(picture.sprite);
    // The files are square, whatever the shape of their subject.
    icon->Get<engine::Widget>()->SetSize(engine::Vec2(std::max(picture.size.x, picture.size.y)));
    // The back follows the true shape, not the square of the icon: for water, 20 by 28, the icon
    // is 28 by 28 and the back 40 by 48.
    back->SetSize(picture.size + kPadding);
    // Set in both cases, because the image is reused and would otherwise keep the mark of the
    // message before.
    dangerTypeImage->sprite = picture.mark == kNoMark ? engine::Sprite() : engine::Sprite::Load(picture.mark);
    bubble->Show(kSeconds, Anchor());
}

void LookImageManager::MoveAnchor(engine::Ref<engine::Object> anchor) {
    // The anchor is stored, and the bubble is moved as well, so that a picture already showing
    // goes over to the new object at once.
    mouseTran = anchor;
    bubble->Follow(anchor);
}

}  // namespace hud
