/*
 * Places one marker on the small map and keeps its label and fading up to date. SetIconActive must
 * come first, since it stores half the frame's size, by which SetIconPosition scales the thing's
 * offset from the player. The label is placed last, because its spot depends on where the marker
 * stands. OnFrame matters only to a marker with time left: it counts down, blinks and finally has
 * MapManager remove it.
 */
#include "level/ItemShowIcon.h"

#include <array>

#include "core/GameData.h"
#include "engine/Basics.h"
#include "level/LevelRules.h"
#include "level/MapManager.h"

namespace {

constexpr float kMetresPerUnit = 2, kLeastShownMetres = 10;
constexpr float kBlinkSeconds = 10, kBlinkAlpha = 0.8f, kBlinkSpeed = 2;

float TimedLife() {
    return Level::Rules().gentle ? 80 : 60;
}

float AlphaAt(float distance) {
    if (distance < 25) return 1;
    return distance < 50 ? 0.8f : 0.6f;
}

float Covered(const engine::Rect& a, const engine::Rect& b) {
    // Clamped at zero on each axis, or two rectangles apart both ways would multiply two negative
    // gaps into a positive area.
    const engine::Vec2 size = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), 0.f);
    return size.x * size.y;
}

}  // namespace

void ItemShowIcon::Bind(engine::Fields& field) {
    field("myRect", myRect);
    field("iconImage", iconImage);
    field("distanceText", distanceText);
}

void ItemShowIcon::SetIconActive(std::string tag, float width, float height, engine::Vec3 target, ShowType type,
                                 engine::Sprite sprite) {
    myTag = std::move(tag);
    myPosition = target;
    showType = type;
    // Zero means no time limit: ResetTime and OnFrame then leave the marker alone.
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
    // The larger share decides, so dividing by it slides the marker to the edge without changing
    // the ratio of its shares. An offset of 80 by 10 gives (2, 0.5) and a reach of 2, and ends at
    // (1, 0.25), on the right edge.
    const float reach = std::max(std::abs(place.x), std::abs(place.y));
    if (showType == ShowType::InsideOnly) {
        // The whole marker: the interface would otherwise still walk, each frame, the hundreds of a sea's that are
        // away.
        Owner().SetActive(reach <= 1);
    } else if (reach > 1) {
        place /= reach;
    }
    myRect->SetAnchoredPosition(place * halfFrame);

    const float distance = glm::length(offset), metres = kMetresPerUnit * distance;
    if (isShowDistance) {
        // Five units or fewer leave the label empty, and 12.4 units read "24m".
        distanceText->text = metres > kLeastShownMetres ? std::to_string(static_cast<int>(metres)) + "m" : "";
    } else {
        iconImage->color.a = AlphaAt(distance);
    }
    // Off the player's arrow in the middle, until the map places it among all its markers.
    const engine::Vec2 arrow = myRect->Size() / 2.f;
    PlaceLabel(std::array{engine::Rect{-arrow, arrow}});
}

engine::Rect ItemShowIcon::MarkerRect() const {
    // By its own flag, not whether it is drawn: while the night hides the map, the markers are still thinned out.
    if (!Owner().IsActiveSelf()) return {};
    const engine::Vec2 at = myRect->AnchoredPosition(), half = myRect->Size() / 2.f;
    return {at - half, at + half};
}

void ItemShowIcon::PlaceLabel(std::span<const engine::Rect> keepClear) {
    if (distanceText->text.empty()) return;
    using engine::Vec2;
    const Vec2 at = myRect->AnchoredPosition(), half = distanceText->PreferredSize() / 2.f;
    const Vec2 apart = myRect->Size() / 2.f + half, room = glm::max(halfFrame - half, 0.f);
    // Above the marker, below it, or beside it, slid inside the frame: the first that covers least.
    Vec2 best{0};
    float least = std::numeric_limits<float>::max();
    for (const Vec2 side : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
        // Near an edge the clamp can push the label back over its own marker; that marker is in
        // the caller's list too, so such a spot scores badly.
        const Vec2 centre = glm::clamp(at + side * apart, -room, room);
        const engine::Rect spot{centre - half, centre + half};
        float covered = 0;
        for (const engine::Rect& other : keepClear) covered += Covered(spot, other);
        // Strictly less, so a tie goes to the earlier side and a free spot above wins.
        if (covered < least) {
            least = covered;
            best = centre - at;
        }
    }
    distanceText->Get<engine::Widget>()->SetAnchoredPosition(best);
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
    // The manager destroys this marker here, so nothing may touch it afterwards.
    if (totalShowTime <= 0) return MapManager::instance->RemoveShowIcon(myTag);
    // The alpha swings between 0.8 and 0 and back every 0.8 seconds: 0.4 seconds into the
    // blinking, fmod(0.8, 1.6) - 0.8 is 0.
    if (const float blinked = kBlinkSeconds - totalShowTime; blinked > 0) {
        iconImage->color.a = std::abs(std::fmod(blinked * kBlinkSpeed, 2 * kBlinkAlpha) - kBlinkAlpha);
    }
}
