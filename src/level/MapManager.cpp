/*
 * Keeps the small map's markers, labels and picture centred on one remembered position of the
 * player. OnFrame looks at intervals whether he has walked far enough, and Recentre then takes his
 * new position and redoes everything around it. A marker added in between is placed around the
 * remembered position too, so it agrees with the picture. Each pass keeps one order: place the
 * markers, hide the crowded ones, then fit the labels around those that are left. The partner's
 * head stands apart from the tagged icons and is moved by SyncOnlinePosition.
 */
#include "level/MapManager.h"

#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphics.h"
#include "hud/LookTextManager.h"
#include "hud/PointTipNewManager.h"
#include "level/DayManager.h"
#include "level/ItemShowIcon.h"
#include "level/LevelRules.h"
#include "level/MarkerCrowd.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "online/OnlineManager.h"
#include "online/OnlineOtherManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"

namespace {

constexpr float kFirstPictureDelay = 2;
constexpr float kRefreshSeconds = 0.8f, kRefreshDistance = 1.5f;
/// Nearer than this the partner is on the screen anyway.
constexpr float kPartnerInSight = 7;

/// A picture that is taken now has a gap.
bool IsWorldHalfShown() {
    // Without a place definition nothing counts as streaming, so the map refreshes freely.
    return PlaceManager::instance->Definition() && PlaceManager::instance->IsStreaming();
}

}  // namespace

void MapManager::Bind(engine::Fields& field) {
    field("frame", rect);
    field("littleMapMask", littleMapMask);
    field("picture", picture);
    field("homeParent", homeParent);
    field("itemParent", itemParent);
    field("findItemParent", findItemParent);
    field("myPosIcon", myPosIcon);
    field("animalAttackIcon", animalAttackIcon);
    field("yingdiSprite", yingdiSprite);
    field("lubiaoSprite", lubiaoSprite);
    field.State("icons", icons);
}

void MapManager::OnStart() {
    picture->camera = DayManager::instance->mapCamera;
    ShowRaidLevel();
    if (PeoplePlayer::instance) SetOnlinePlayerPoint(PeoplePlayer::instance->Owner());
}

void MapManager::SetOnlinePlayerPoint(engine::Ref<engine::Object> point) {
    playerPoint = point;
    playerPosition = point->Position();
    // The position is taken at once, so that icons built during the delay already have a centre;
    // Recentre reads it afresh for the first picture.
    After(kFirstPictureDelay, [this] { Recentre(); });
}

void MapManager::OnFrame() {
    // The timer is reset only past this line. While the world streams in, it stays run out, and
    // the refresh comes on the first frame after the streaming ends.
    if (!playerPoint || (flushTime -= engine::Time::Delta()) > 0 || IsWorldHalfShown()) return;
    flushTime = kRefreshSeconds;
    // Done even if the player stands still, since the partner may have moved.
    if (npcTran) ShowOnlineNpcPosition();
    if (engine::Distance(playerPoint->Position(), playerPosition) >= kRefreshDistance) Recentre();
}

void MapManager::Recentre() {
    playerPosition = playerPoint->Position();
    ReCountMapThingPos();
}

void MapManager::ShowRaidLevel() {
    const int raidLevel = PrefsUtil::GetAnimalAttackLevel(GameData::gameLevel);
    const bool shown = !Level::Rules().lesson && raidLevel >= 0 && !OnlineConstants::IsSecondPlayer();
    animalAttackIcon->Owner().SetActive(shown);
    // Levels above 3 share the picture of level 0.
    if (shown) animalAttackIcon->sprite = BuildUtil::GetAnimalAttackSprite(raidLevel <= 3 ? raidLevel : 0);
}

void MapManager::BuildNewItemShowIcon(std::string_view tag, engine::Vec3 pos, int type, engine::Sprite sprite) {
    const std::string key(tag);
    // For a known tag the new position, type and picture are ignored. ResetTime does nothing for
    // an icon without a time limit.
    if (icons.contains(key)) return icons[key]->ResetTime();

    const auto parent = type == kFound ? findItemParent : type == kLandmark ? homeParent : itemParent;
    // The cast needs kLandmark, kThing and kFound to keep the order of ShowType's values: 0, 1 and
    // 2.
    const auto showType = static_cast<ItemShowIcon::ShowType>(type);
    const auto icon = engine::Instantiate<ItemShowIcon>("Prefab/UI/ItemShowIcon", parent);
    icon->SetIconActive(key, rect->Size().x, rect->Size().y, pos, showType, sprite);
    icon->SetIconPosition(playerPosition);
    icons[key] = icon;
    ThinOutThings();
    PlaceLabels();
}

void MapManager::BuildYingdiShowIcon(std::string_view tag, engine::Vec3 pos, int type) {
    BuildNewItemShowIcon(tag, pos, type, yingdiSprite);
}

void MapManager::BuildLubiaoShowIcon(std::string_view tag, engine::Vec3 pos, int type) {
    BuildNewItemShowIcon(tag, pos, type, lubiaoSprite);
}

void MapManager::RemoveShowIcon(std::string_view tag) {
    const auto found = icons.find(std::string(tag));
    if (found == icons.end()) return;
    found->second->Owner().Destroy();
    // This erase keeps the others in the order they were added, on which ThinOutThings relies to
    // choose who stays. A thing's marker that was hidden in favour of this one can show again at
    // the next recount.
    icons.erase(found);
}

void MapManager::ShowYingdiDistance(std::string_view tag) {
    if (const auto found = icons.find(std::string(tag)); found != icons.end()) found->second->SetDistanceEnable();
}

void MapManager::ReCountMapThingPos() {
    // This also shows again the things on the map that the last thinning hid, so each recount
    // chooses among all of them afresh.
    for (const auto& entry : icons) entry.second->SetIconPosition(playerPosition);
    ThinOutThings();
    PlaceLabels();
    DayManager::instance->RunMapCamera(playerPosition);
}

void MapManager::ThinOutThings() {
    MarkerCrowd crowd;
    for (const auto& entry : icons) {
        ItemShowIcon& icon = *entry.second;
        // Landmarks and found things are never thinned out, nor do they crowd out a thing.
        if (icon.showType != ItemShowIcon::ShowType::InsideOnly || !icon.Owner().IsActiveSelf()) continue;
        if (!crowd.Admit(icon.GetIconSprite(), icon.MarkerRect())) icon.Owner().SetActive(false);
    }
}

void MapManager::PlaceLabels() {
    std::vector<engine::Rect> keepClear;
    const auto measured = [this](const engine::Widget& widget) {
        // The arrow and the raid's sign are measured through the screen into the frame's own
        // coordinates, to be comparable with the markers' rectangles.
        const engine::Rect onScreen = widget.ScreenRect();
        return engine::Rect{rect->ScreenToLocal(onScreen.min), rect->ScreenToLocal(onScreen.max)};
    };
    keepClear.push_back(measured(*myPosIcon->Get<engine::Widget>()));
    if (animalAttackIcon->Owner().IsActive()) keepClear.push_back(measured(*animalAttackIcon->Get<engine::Widget>()));
    if (npcTran) keepClear.push_back(npcTran->MarkerRect());
    // All rectangles are gathered before the first label is placed, so each label avoids every
    // marker, its own included. Hidden markers add only an empty one. Labels do not avoid each
    // other.
    for (const auto& entry : icons) keepClear.push_back(entry.second->MarkerRect());
    for (const auto& entry : icons) entry.second->PlaceLabel(keepClear);
}

void MapManager::SetMyPosIconRotation(float x, float y) {
    // A released stick gives (0, 0), which would turn the arrow to 0 degrees; skipping it keeps
    // the last direction. Straight up, (0, 1), gives 90.
    if (x != 0 || y != 0) myPosIcon->SetRotation(glm::degrees(std::atan2(y, x)));
}

void MapManager::SetLittleMapShow() {
    littleMapMask->SetActive(true);
    // The picture is of where the player was at nightfall.
    DayManager::instance->RunMapCamera(playerPosition);
}

void MapManager::SetLittleMapHidden() {
    littleMapMask->SetActive(false);
}

bool MapManager::RefusesSearch() const {
    if (littleMapMask->IsActiveSelf()) return false;
    LookTextManager::instance->ShowLookText(LangKey::SoDarkNow);
    return true;
}

void MapManager::SetAnimalMap(std::string_view homeTag, Wuping animal, engine::Vec3 pos) {
    // A home without a tag is not remembered, and one that is already known keeps its first animal
    // and position until RemoveAnimalMap.
    if (!homeTag.empty()) animalList.try_emplace(std::string(homeTag), AnimalMap{animal, pos});
}

void MapManager::RemoveAnimalMap(std::string_view homeTag) {
    // Quicker than a plain erase, as it moves the last entry into the gap. The order of homes only
    // decides which is marked first.
    animalList.unordered_erase(std::string(homeTag));
}

void MapManager::ShowTheBirdEyes() {
    for (const auto& [tag, home] : animalList) {
        // Using the skill again while the marks are up gives them their full time back.
        BuildNewItemShowIcon(tag, home.pos, kFound, BuildUtil::GetWupingSprite(home.animal));
    }
}

std::optional<tsl::ordered_map<std::string, engine::Vec3>> MapManager::FindAround(Wuping item, engine::Vec3 from) {
    const PlaceManager& place = *PlaceManager::instance;
    const auto* kinds = PlaceConstants::couldFindWuping.Find(item);
    // No value means that the item cannot be searched for in this level; an empty map means that
    // it can, but nothing was found. ShowMyFindThing is silent on the first and tells the player
    // on the second.
    if (!kinds || !place.Definition() || std::ranges::count(place.Definition()->ListCouldFindWupings(), item) == 0)
        return std::nullopt;
    return SqliteUtil::ListMyFindThings({kinds->begin(), kinds->end()}, from, GameData::gameLevel,
                                        std::bind_front(&PlaceManager::IsGoneFrom, &place));
}

void MapManager::ShowMyFindThing(Wuping item) {
    const engine::Vec3 from = playerPoint->Position();
    // The second player's search goes through the online manager and marks nothing here.
    if (OnlineConstants::IsSecondPlayer()) return OnlineOtherManager::instance->LookWhereWupingForPlayer2(item, from);

    const auto found = FindAround(item, from);
    if (!found) return;
    for (const auto& [tag, pos] : *found) BuildNewItemShowIcon(tag, pos, kFound, BuildUtil::GetWupingSprite(item));
    if (found->empty()) {
        LookTextManager::instance->ShowLookText(LangKey::ThisThingIsNone);
    } else {
        ShowPointTip();
    }
}

void MapManager::ShowPointTip() {
    PointTipNewManager::instance->GiveThePointTip(rect, PointTipTime::LittleTime);
}

void MapManager::OpenNpcHead(int roleId) {
    constexpr int kProtagonist = -1;
    // A second call reuses the head and only changes its picture. It is not in `icons`, so
    // recounts and thinning pass it by.
    if (!npcTran) npcTran = engine::Instantiate<ItemShowIcon>("Prefab/UI/ItemShowIcon", homeParent);
    npcTran->SetIconActive("", rect->Size().x, rect->Size().y, playerPosition, ItemShowIcon::ShowType::Always,
                           BuildUtil::GetOnlineHeadSprite(std::max(roleId, kProtagonist)));
    ShowOnlineNpcPosition();
}

void MapManager::CloseNpcHead() {
    // The field is emptied before the head is destroyed, so later checks of npcTran find no
    // partner.
    if (npcTran) std::exchange(npcTran, {})->Owner().Destroy();
}

void MapManager::ShowOnlineNpcPosition() {
    if (OnlineManager::instance) OnlineManager::instance->ShowOnlinePositionInMap();
}

void MapManager::SyncOnlinePosition(engine::Vec3 pos) {
    if (!npcTran) return;
    // SetIconPosition leaves this choice alone, because the head is of type Always.
    npcTran->Owner().SetActive(engine::Distance(playerPosition, pos) > kPartnerInSight);
    npcTran->SetMyPosition(pos);
    npcTran->SetIconPosition(playerPosition);
    // The head's rectangle has moved, so the distances have to make way for it again.
    PlaceLabels();
}
