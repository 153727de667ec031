#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

#include "core/Wuping.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {
class CameraImage;
class Image;
class Widget;
}  // namespace engine
class ItemShowIcon;

/// The small map of the HUD: the surroundings from above, with one icon for each marked tag.
class MapManager : public engine::Singleton<MapManager> {
public:
    // The types of icon.
    static constexpr int kLandmark = 0;  ///< Pinned to the edge when it is off the map.
    static constexpr int kThing = 1;     ///< Shown only while it is on the map.
    static constexpr int kFound = 2;     ///< Like a landmark, but only for a while.

    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnFrame() override;

    /// A tag that has an icon keeps it, and a found thing gets its full time back.
    void BuildNewItemShowIcon(std::string_view tag, engine::Vec3 pos, int type, engine::Sprite sprite);
    /// What the search of the map finds of that item around a point, nearest first, as name tag to position; none
    /// when the running level does not let it be searched for.
    static std::optional<tsl::ordered_map<std::string, engine::Vec3>> FindAround(Wuping item, engine::Vec3 from);
    /// With the picture of a camp (yingdi) or a signpost (lubiao).
    void BuildYingdiShowIcon(std::string_view tag, engine::Vec3 pos, int type = kLandmark);
    void BuildLubiaoShowIcon(std::string_view tag, engine::Vec3 pos, int type = kLandmark);
    void RemoveShowIcon(std::string_view tag);
    void ShowYingdiDistance(std::string_view tag);
    void ReCountMapThingPos();
    /// Turns the player's arrow to a direction of the stick.
    void SetMyPosIconRotation(float x, float y);
    void SetLittleMapShow();
    void SetLittleMapHidden();

    /// Remembers an animal's home for the bird's-eye skill.
    void SetAnimalMap(std::string_view homeTag, Wuping animal, engine::Vec3 pos);
    void RemoveAnimalMap(std::string_view homeTag);
    void ShowTheBirdEyes();
    /// Marks the nearest places where an item is to be had.
    void ShowMyFindThing(Wuping item);
    /// The marks show only on the small map, which the night hides: till dawn the player says so, and a search, free
    /// or paid for, is not made.
    bool RefusesSearch() const;
    void ShowPointTip();

    void OpenNpcHead(int roleId);
    void CloseNpcHead();
    void ShowOnlineNpcPosition();
    void SyncOnlinePosition(engine::Vec3 pos);
    void SetOnlinePlayerPoint(engine::Ref<engine::Object> point);

    tsl::ordered_map<std::string, engine::Ref<ItemShowIcon>> icons;
    engine::Sprite yingdiSprite, lubiaoSprite;

private:
    struct AnimalMap {
        Wuping animal;
        engine::Vec3 pos;
    };

    void ShowRaidLevel();
    void Recentre();
    /// Once the markers stand: each distance goes where it hides no marker, the arrow or the raid's sign.
    void PlaceLabels();
    /// Once the markers stand: of the things' markers of one picture that lie over one another, the first stays.
    void ThinOutThings();

    engine::Ref<engine::Widget> rect;
    engine::Ref<engine::Object> littleMapMask, homeParent, itemParent, findItemParent, myPosIcon;
    engine::Ref<engine::CameraImage> picture;
    engine::Ref<engine::Image> animalAttackIcon;
    engine::Ref<ItemShowIcon> npcTran;  ///< The partner's head, while there is a partner.

    engine::Ref<engine::Object> playerPoint;
    engine::Vec3 playerPosition{0};  ///< What the icons are placed around.
    float flushTime = 3;
    tsl::ordered_map<std::string, AnimalMap> animalList;
};
