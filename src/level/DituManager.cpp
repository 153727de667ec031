/*
 * Shows a picture of the whole level with markers for the player and for buildings and things,
 * behind a button that may be locked. A lasting purchase, a timed unlock or remaining free minutes
 * each open the lock; the frame loop counts the last two down. Opening first fits the picture to
 * the window, and then places the icons and the player by that size, so the order matters. Nothing
 * on the map moves while it is open.
 */
#include "level/DituManager.h"

#include "core/GameData.h"
#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphics.h"
#include "hud/GMManager.h"
#include "hud/LookAdTipManager.h"
#include "level/ItemShowIcon.h"
#include "level/MapManager.h"
#include "level/MarkerCrowd.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/voice/PeopleSound.h"

namespace {

constexpr float kTempSeconds = 360;
constexpr int kMinute = 60, kMinutesPerHour = 60;
constexpr float kLockedAlpha = 0.6f;
/// What the frame adds to the picture's width and height, and what stays free around the frame.
constexpr float kFrame = 44, kScreenMargin = 40;

constexpr Phrase kTimeLeft{"向导指引剩余时间：", "嚮導指引剩余時間：", "Left time: "};
constexpr Phrase kHours{"{} 小时", "{} 小時", "{} hour{}"};
constexpr Phrase kMinutes{" {} 分钟", " {} 分鍾", " {} minute{}"};

std::string Count(const Phrase& unit, int number) {
    // Gives "1 hour" but "2 hours". The Chinese phrases have a single placeholder and so no use
    // for the ending.
    return LangUtil::Format(unit, number, number < 2 ? "" : "s");
}

}  // namespace

void DituManager::Bind(engine::Fields& field) {
    field("dituBiankuang", dituBiankuang);
    field("ditu", ditu);
    field("dituOut", dituOut);
    field("stayPoint", stayPoint);
    field("iconParent", iconParent);
    field("dituBtnIcon", dituBtnIcon);
    field("dituBtnNum", dituBtnNum);
    field.OnClick("dituBtn", [this] { OpenDitu(); });
    for (const char* name : {"dituMengban", "dituCloseBtn"}) field.OnClick(name, [this] { CloseDitu(); });
    field.State("freeMapTime", freeMapTime);
    field.State("tempTime", tempTime);
}

void DituManager::OnCreate() {
    // Without an entry for the level, extent stays empty, the button is hidden and the map cannot
    // be opened.
    if (const MapExtent* found = Constants::sceneDituWHMap.Find(GameData::gameLevel)) extent = *found;
    dituBtnIcon->Owner().Parent()->SetActive(extent.has_value());
    unlockedForGood = PrefsUtil::GetDituStatus(GameData::gameLevel) > 0;
    freeMapTime = PrefsUtil::GetFreeMapTime();
    // Needs the stored minutes read just above, and ShowButton comes last because it depends on
    // both kinds of unlock.
    StartCountFreeMap();
    ShowButton();
}

void DituManager::OnStart() {
    if (PeoplePlayer::instance) playerPoint = PeoplePlayer::instance->Owner();
}

void DituManager::OnFrame() {
    // A minute is charged when it begins, so the timer that runs out here starts the next one.
    if (freeMapTime > 0 && (freeMapCountTime -= engine::Time::Delta()) <= 0) StartCountFreeMap();
    if (tempTime > 0) {
        // Held at exactly 0, so that the last ShowButton of the countdown clears the text.
        tempTime = std::max(tempTime - engine::Time::Delta(), 0.f);
        ShowButton();
    }
}

void DituManager::StartCountFreeMap() {
    if (freeMapTime <= 0) return;
    // Paid in advance and stored at once: 5 saved minutes become 4 on entering the level, and
    // leaving early gives none back.
    PrefsUtil::SetFreeMapTime(--freeMapTime);
    freeMapCountTime = kMinute;
}

bool DituManager::IsUnlocked() const {
    return unlockedForGood || tempTime > 0 || freeMapTime > 0;
}

void DituManager::ShowButton() {
    dituBtnIcon->color.a = IsUnlocked() ? 1 : kLockedAlpha;
    // Rounded up, so that 0:00 does not show while time is left: 359.4 seconds read 6:00 and 64.2
    // read 1:05.
    const int seconds = static_cast<int>(std::ceil(tempTime));
    dituBtnNum->text = seconds > 0 ? fmt::format("{}:{:02}", seconds / kMinute, seconds % kMinute) : "";
}

void DituManager::OpenDitu() {
    if (!extent) return;
    IsUnlocked() ? TrueOpenDitu() : LookAdTipManager::instance->OpenBuyDituMapTip();
}

void DituManager::ForEverBuyDitu() {
    PrefsUtil::LockedDituStatus(GameData::gameLevel);
    // OnCreate reads the stored status just once, so the running level needs the flag as well.
    unlockedForGood = true;
    ShowButton();
    TrueOpenDitu();
}

void DituManager::TempBuyDitu() {
    // Starts the time anew rather than adding to it.
    tempTime = kTempSeconds;
    ShowButton();
    TrueOpenDitu();
}

void DituManager::TrueOpenDitu() {
    // The lock is not looked at here; OpenDitu does that, and the two purchases have just opened
    // it.
    if (!playerPoint || !extent) return;
    // Has to run first: V3ToV2 scales by pictureSize, which is set here.
    ShowPicture();
    ShowBuildThings();
    stayPoint->SetAnchoredPosition(V3ToV2(playerPoint->Position()));
    dituBiankuang->SetActive(true);
    PeoplePlayer::instance->Sounds().PlayOpenDitu();
}

void DituManager::CloseDitu() {
    dituBiankuang->SetActive(false);
}

/// As large as the window allows.
void DituManager::ShowPicture() {
    const std::string_view path = Constants::sceneDituMap.at(GameData::gameLevel);
    // If the picture does not exist, the image keeps the sprite it had.
    if (engine::Sprite::Exists(path)) ditu->sprite = engine::Sprite::Load(path);

    const engine::Vec2 shape{extent->width, extent->height};
    // The smaller factor keeps the shape and fits both sides. In a 1920 x 1080 window a 200 x 100
    // map gets min(1836 / 200, 996 / 100) = 9.18, so the picture is 1836 x 918 and the frame 1880
    // x 962.
    const engine::Vec2 fit = (engine::Screen::Size() - kFrame - kScreenMargin) / shape;
    pictureSize = shape * std::min(fit.x, fit.y);
    ditu->Get<engine::Widget>()->SetSize(pictureSize);
    dituOut->SetSize(pictureSize + kFrame);
}

void DituManager::ShowBuildThings() {
    // The icons are built anew at each opening; without this the old ones would pile up.
    iconParent->DestroyChildren();
    MarkerCrowd crowd;
    for (const auto& entry : MapManager::instance->icons) {
        const engine::Sprite sprite = entry.second->GetIconSprite();
        if (!sprite) continue;
        const auto icon = engine::Instantiate<engine::Image>("Prefab/UI/DituBuildIcon", iconParent);
        icon->sprite = sprite;
        engine::Widget& place = *icon->Get<engine::Widget>();
        // Half the icon's own size, which is known only once the icon has been made; the crowd
        // test needs it for the rectangle.
        const engine::Vec2 at = V3ToV2(entry.second->myPosition), half = place.Size() / 2.f;
        place.SetAnchoredPosition(at);
        const bool isThing = entry.second->showType == ItemShowIcon::ShowType::InsideOnly;
        // Icons of other types skip the test: they stay however dense the place is, and take up no
        // room in the crowd.
        if (isThing && !crowd.Admit(sprite, {at - half, at + half})) icon->Owner().Destroy();
    }
}

/// From the world to the picture, measured from its centre.
engine::Vec2 DituManager::V3ToV2(engine::Vec3 pos) const {
    const engine::Rect world{{extent->left, extent->bottom}, {extent->right, extent->top}};
    // World z becomes the picture's y. With a world from -100 to 100 and a picture 1000 wide, x =
    // 50 lands at 1000 * 50 / 200 = 250 right of the centre. A place outside the extent lands
    // outside the picture.
    return pictureSize * (engine::Vec2(pos.x, pos.z) - world.Center()) / world.Size();
}

void DituManager::ShowFreeMapLeftTime() const {
    // 125 minutes read "2 hours 5 minutes", and 60 just "1 hour", since a part that is zero is
    // left out.
    const int hours = freeMapTime / kMinutesPerHour, minutes = freeMapTime % kMinutesPerHour;
    std::string text = LangUtil::Pick(kTimeLeft);
    if (hours > 0) text += Count(kHours, hours);
    if (minutes > 0) text += Count(kMinutes, minutes);
    GMManager::instance->ShowText(text, 3);
}
