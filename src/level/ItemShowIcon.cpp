#include "level/ItemShowIcon.h"

#include "core/GameData.h"
#include "engine/Basics.h"
#include "level/LevelRules.h"
#include "level/MapManager.h"

namespace {

constexpr float kMetresPerUnit = 2, kLeastShownMetres = 10;
constexpr float kBlinkSeconds = 10, kBlinkAlpha = 0.8f, kBlinkSpeed = 2;
/// Of the frame's half height: farther south, a label above the marker is clear of the arrow.
constexpr float kLabelBelowReach = 0.6f;

float TimedLife() {
    return Level::Rules().gentle ? 80 : 60;
}

float AlphaAt(float distance) {
    if (distance < 25) return 1;
    return distance < 50 ? 0.8f : 0.6f;
}

}  // namespace

void ItemShowIcon::Bind(engine::Fields& field) {
    field("myRect", myRect);
    field("iconImage", iconImage);
    field("distanceText", distanceText);
}

void ItemShowIcon::OnCreate() {
    labelAt = distanceText->Get<engine::Widget>()->AnchoredPosition();
}

void ItemShowIcon::SetIconActive(std::string tag, float width, float height, engine::Vec3 target, ShowType type,
                                 engine::Sprite sprite) {
    myTag = std::move(tag);
    myPosition = target;
    showType = type;
    totalShowTime = type == ShowType::Timed ? TimedLife() : 0;
    iconImage->sprite = sprite;
    SetIconOnlineActive(width, height);
}

void ItemShowIcon::SetIconOnlineActive(float width, float height) {
    halfFrame = engine::Vec2(width, height) / 2.f;
    distanceText->text.clear();
}

void ItemShowIcon::SetIconPosition(engine::Vec3 playerPosition) {
    const engine::Vec3 offset = myPosition - playerPosition;
    // From -1 to 1 across the frame.
    engine::Vec2 place{offset.x / trueMaxWidth, offset.z / trueMaxHeight};
    const float reach = std::max(std::abs(place.x), std::abs(place.y));
    if (showType == ShowType::InsideOnly) {
        iconImage->SetEnabled(reach <= 1);
        distanceText->SetEnabled(reach <= 1);
    } else if (reach > 1) {
        place /= reach;
    }
    myRect->SetAnchoredPosition(place * halfFrame);
    // The label keeps off the player's arrow in the middle: below a marker a little south of him, else above.
    engine::Widget& label = *distanceText->Get<engine::Widget>();
    const bool below = place.y < 0 && place.y > -kLabelBelowReach;
    label.SetAnchoredPosition({labelAt.x, below ? -labelAt.y : labelAt.y});

    const float distance = glm::length(offset), metres = kMetresPerUnit * distance;
    if (isShowDistance) {
        distanceText->text = metres > kLeastShownMetres ? std::to_string(static_cast<int>(metres)) + "m" : "";
    } else {
        iconImage->color.a = AlphaAt(distance);
    }
}

void ItemShowIcon::SetDistanceEnable() {
    isShowDistance = true;
    iconImage->color.a = 1;
}

void ItemShowIcon::ResetTime() {
    if (totalShowTime <= 0) return;
    totalShowTime = TimedLife();
    iconImage->color.a = kBlinkAlpha;
}

engine::Sprite ItemShowIcon::GetIconSprite() const {
    return showType == ShowType::Timed ? engine::Sprite() : iconImage->sprite;
}

void ItemShowIcon::OnFrame() {
    if (totalShowTime <= 0) return;
    totalShowTime -= engine::Time::Delta();
    if (totalShowTime <= 0) return MapManager::instance->RemoveShowIcon(myTag);
    if (const float blinked = kBlinkSeconds - totalShowTime; blinked > 0) {
        iconImage->color.a = std::abs(std::fmod(blinked * kBlinkSpeed, 2 * kBlinkAlpha) - kBlinkAlpha);
    }
}
