#pragma once

#include <optional>

#include "core/tables/LevelTables.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
class Widget;
}  // namespace engine

/// The map (ditu) of the whole level and its button. It opens when it was bought, for six minutes after an advert,
/// or while free minutes remain, which it counts down.
class DituManager : public engine::Singleton<DituManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Opens the map, or offers to unlock it.
    void OpenDitu();
    void ForEverBuyDitu();
    void TempBuyDitu();
    void TrueOpenDitu();
    void CloseDitu();
    void ShowFreeMapLeftTime() const;
    void SetOnlinePlayerPoint(engine::Ref<engine::Object> point) { playerPoint = point; }

    int freeMapTime = 0;  ///< Minutes, shared by all levels.
    engine::Ref<engine::Object> playerPoint;

private:
    void StartCountFreeMap();
    bool IsUnlocked() const;
    void ShowButton();
    void ShowPicture();
    void ShowBuildThings();
    engine::Vec2 V3ToV2(engine::Vec3 pos) const;

    engine::Ref<engine::Object> dituBiankuang;  ///< The open map with its dimmer.
    engine::Ref<engine::Image> ditu;
    engine::Ref<engine::Widget> dituOut, stayPoint;  ///< The frame, and the player's marker.
    engine::Ref<engine::Object> iconParent;
    engine::Ref<engine::Image> dituBtnIcon;
    engine::Ref<engine::Text> dituBtnNum;

    std::optional<MapExtent> extent;  ///< None on a level without a map.
    engine::Vec2 pictureSize{0};
    bool unlockedForGood = false;
    float tempTime = 0;
    float freeMapCountTime = 0;
};
