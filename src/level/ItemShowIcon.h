#pragma once

#include <span>
#include <string>

#include "engine/ui/Graphics.h"

/// A marker on the small map, placed by its thing's offset from the player.
class ItemShowIcon : public engine::Component {
public:
    /// Off the map, an InsideOnly marker is hidden and the others keep to the edge. A Timed one blinks out.
    enum class ShowType { Always, InsideOnly, Timed };

    static constexpr float trueMaxWidth = 40;   ///< World units from the player to the map's sides,
    static constexpr float trueMaxHeight = 20;  ///< and to its top and bottom.

    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// `width` and `height` are those of the map's frame.
    void SetIconActive(std::string tag, float width, float height, engine::Vec3 target, ShowType type,
                       engine::Sprite sprite);
    /// As the other player's marker.
    void SetIconOnlineActive(float width, float height);
    void SetMyPosition(engine::Vec3 pos) { myPosition = pos; }
    void SetIconPosition(engine::Vec3 playerPosition);
    /// Its marker, measured from the frame's centre; empty while it is hidden.
    engine::Rect MarkerRect() const;
    /// Sets its distance above or below its marker, wholly inside the frame, where it covers least of `keepClear`.
    void PlaceLabel(std::span<const engine::Rect> keepClear);
    /// From now on it shows its distance instead of dimming with it.
    void SetDistanceEnable();
    void ResetTime();
    /// None for a timed marker.
    engine::Sprite GetIconSprite() const;

    std::string myTag;
    ShowType showType = ShowType::Always;
    engine::Vec3 myPosition{0};
    engine::Ref<engine::Image> iconImage;

private:
    engine::Ref<engine::Widget> myRect;
    engine::Ref<engine::Text> distanceText;
    engine::Vec2 halfFrame{1};
    float totalShowTime = 0;
    bool isShowDistance = false;
};
