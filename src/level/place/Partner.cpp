// PlaceManager: the second player's world, which comes from the host, and the host's care for the second player.

#include <memory>

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "level/entry/GameBeforeEnity.h"
#include "level/place/SavedNumbers.h"
#include "online/OnlineManager.h"
#include "online/OnlineOtherManager.h"
#include "online/OnlineWupingManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "world_objects/BaseWupi.h"
#include "world_objects/camp/StoreWupingManager.h"

namespace {

/// One of the fallen partner's stats, and what the chosen food gives it.
struct Need {
    Need(float stat, float least) : missing(stat < least ? least : 0) {}

    bool IsMet() const { return given >= missing; }
    /// Whether the food is of use.
    bool Take(float value) {
        if (IsMet() || value <= 0) return false;
        given += value;
        return true;
    }

    float missing;
    float given = 0;
};

constexpr float kLeastFoodAndWater = 10, kLeastHealth = 2;

int AccountId() {
    return GameData::accountInfo ? GameData::accountInfo->id : 0;
}

}  // namespace

engine::Sequence PlaceManager::LazyLoadOnlinePlayerData() {
    // Both asks go through objects that the host spawned for this game, which arrive with the level's first frames;
    // the stream keeps them in order, so the character comes before the world.
    co_await engine::Until(
        [] { return OnlineManager::instance->onlinePlayerData && OnlineWupingManager::instance->wupingData; });
    OnlineManager::instance->WantLoadServerPlayerData(AccountId(),
                                                      GameData::accountInfo ? GameData::accountInfo->nickName : "");
    OnlineWupingManager::instance->WantLoadServerWupingData();
}

void PlaceManager::SetOnlinePlayerPoint(engine::Ref<engine::Object> point) {
    playerPoint = point;
}

void PlaceManager::AddOnlineWupingToPlayer2(int column, int row, const PlaceParam& param) {
    // The template follows from the kind, so that the host cannot have any other file instantiated here.
    const std::string_view* path = PlaceConstants::prefabMap.Find(param.wpType);
    if (path) datas[column][row].emplace_back(param).prefabName = *path;
}

void PlaceManager::AddChangeObjectsToPlayer2(std::string_view nameTag, const PlaceChange& change) {
    changeObjs[std::string(nameTag)] = change;
}

void PlaceManager::FinishOnlineWupingSend() {
    Start(ShowHostWorld());
}

engine::Sequence PlaceManager::ShowHostWorld() {
    // The templates are read while the world is shown, each over frames of its own.
    // Around where he stands.
    centre = CellOf(playerPoint->Position());
    const auto preloaded = std::make_shared<bool>(false);
    Start([](engine::Sequence preload, std::shared_ptr<bool> done) -> engine::Sequence {
        co_await std::move(preload);
        *done = true;
    }(PreloadTemplates(), preloaded));
    co_await ShowObjs(std::nullopt, true);
    co_await engine::Until([preloaded] { return *preloaded; });
    GameBeforeEnity::instance->SetPlayer2Start();
}

void PlaceManager::MoveOnlineFloorDataToClient(std::string_view nameTag, float wpType, engine::Vec3 pos, float scale,
                                               engine::Ref<BaseWupi> local) {
    const std::string_view* path = PlaceConstants::prefabMap.Find(wpType);
    if (!path) return;
    const PlaceParam param{std::string(nameTag), wpType, *path, pos, scale};
    AddToGrid(datas, param);
    AddChangeObjPos(nameTag, wpType, pos);

    const bool isNear = CheckInPeopleAround(pos);
    if (local && isNear) {
        MarkShown(*local, pos);
        local->SetFloorThingBeShow(pos);
    } else if (local) {
        local->BeHidden();
        local->isFrozen = false;
    } else if (isNear && !followObjs.contains(nameTag)) {
        AddData(param, false);
    }
}

void PlaceManager::SyncPlayer2DataToServer() {
    if (!OnlineConstants::IsSecondPlayer() || StoreWupingManager::instance->isDoingStore) return;
    const PeoplePlayer& player = *PeoplePlayer::instance;
    OnlineOtherManager::instance->SyncPlayer2DataToServer(
        AccountId(), roleType, ClothesJson(player.Outfit().GetClothesData()), GetToolInfo(),
        HandWupingManager::instance->Contents().SaveText().value_or(""), GetMyTiliInfo(), player.Position());
}

void PlaceManager::TryToHelpNpc(int uid, PeoplePlayer& npcPlayer) {
    const auto partner = onlineSaveRoles.find(uid);
    if (partner == onlineSaveRoles.end()) return;
    const SavedNumbers stats(partner->second.healthData);
    if (stats.size() < 4) return;

    Need food(stats.ValueOr(0, 0), kLeastFoodAndWater);
    Need water(stats.ValueOr(1, 0), kLeastFoodAndWater);
    Need health(stats.ValueOr(3, 0), kLeastHealth);
    WupingCounts used;
    bool isEnough = false;
    for (const auto& [item, count] : HandWupingManager::instance->Contents().Counts()) {
        const FoodParam* gives = Constants::foodParam.Find(item);
        if (count < 1 || !gives) continue;
        for (const bool isOfUse : {food.Take(gives->food), water.Take(gives->water), health.Take(gives->health)}) {
            if (isOfUse) used[item] = 1;
        }
        isEnough = food.IsMet() && water.IsMet() && health.IsMet();
        if (isEnough) break;
    }
    if (!isEnough) return LookTextManager::instance->ShowLookText(LangKey::INeedFoodToHelp);

    npcPlayer.Condition().SetCollapsed(false);
    LookDetailNewManager::instance->CostWuping(used);
    for (const auto& [item, count] : used) HandWupingManager::instance->RemoveHandThing(item, count);
    OnlineOtherManager::instance->HelpPlayer2RelifeToServer(food.given, water.given, health.given, 1);
}
