#pragma once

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
    void OnCreate() override;
    void OnFrame() override;

    /// `width` and `height` are those of the map's frame.
    void SetIconActive(std::string tag, float width, float height, engine::Vec3 target, ShowType type,
                       engine::Sprite sprite);
    /// As the other player's marker.
    void SetIconOnlineActive(float width, float height);
    void SetMyPosition(engine::Vec3 pos) { myPosition = pos; }
    void SetIconPosition(engine::Vec3 playerPosition);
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
    engine::Vec2 labelAt{0};  ///< Above the marker.
    float totalShowTime = 0;
    bool isShowDistance = false;
};
