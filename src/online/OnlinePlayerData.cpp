/*
 * Carries one player's position, hand and clothes between the games and gives each side its avatar
 * of the other. When the host's own object spawns it makes the game's other objects, and the
 * host's object on the second player turns the level's character into the host's avatar.
 * AnswerPartner then picks the second player's character and broadcasts it, and CharacterArrives
 * builds its body on both sides. Once myPlayer is set, OnFrame on the owner's object reports
 * movement. Despawning ends the connection when it is the second player's object that goes.
 */
#include "online/OnlinePlayerData.h"

#include "core/GameData.h"
#include "core/LangKey.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/records/OnlinePlayer2Info.h"
#include "core/tables/OnlineRoles.h"
#include "engine/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "hud/GMManager.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageFollowManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "level/CameraMove.h"
#include "level/DituManager.h"
#include "level/LevelRules.h"
#include "level/MapManager.h"
#include "level/PlaceManager.h"
#include "online/OnlineBoardManager.h"
#include "online/OnlineManager.h"
#include "online/OnlineOtherData.h"
#include "online/OnlineOtherManager.h"
#include "online/PlayerMessages.h"
#include "persistence/SqliteUtil.h"
#include "player/PeoplePlayer.h"
#include "player/controls/MoveControl.h"
#include "player/inventory/HandWupingManager.h"
#include "player/skills/SkillManager.h"
#include "player/vitals/TinengChangeManager.h"
#include "world_objects/camp/StoreWupingManager.h"

using engine::net::WireReader;
using engine::net::WireWriter;

namespace {

// A check that finds less movement than this sends nothing, so standing still costs no messages.
constexpr float kMovedEnough = 0.1f;
constexpr int kWolfCoatDays = 22;
constexpr std::string_view kNewVitalStats = "1000,600,1500,100";

/// The replicated values, in their wire order.
struct Replicated {
    // Writing and reading both go through this one Bind, which keeps their order the same. A
    // change here changes what both games must understand.
    engine::Vec3 position{0};
    OnlineHand hand;
    OnlineClothes clothes;
    void Bind(engine::net::WireFields& field) { field(position), field(hand), field(clothes); }
};

}  // namespace

void OnlinePlayerData::AddCalls() {
    messages::AddCalls<OnlinePlayerData>(player_messages::All{});
}

void OnlinePlayerData::WriteValues(WireWriter& values) const {
    Replicated record{MainPosition, HandThingId, Clothes};
    engine::net::WireFields fields(values);
    fields(record);
}

// The values are read into a temporary record and copied over only if the reader did not fail, so
// a broken message leaves the members as they were, never half updated.
bool OnlinePlayerData::ReadValues(WireReader& values) {
    Replicated record;
    engine::net::WireFields fields(values);
    fields(record);
    if (values.Failed()) return false;
    MainPosition = record.position;
    HandThingId = record.hand;
    Clothes = record.clothes;
    return true;
}

void OnlinePlayerData::OnNetworkSpawn() {
    OnlineNetwork& network = OnlineNetwork::Get();
    // Only the host's own object passes here, not the partner's, so the partner's arrival does not
    // make the shared objects a second time.
    if (network.IsHost() && IsOwned()) {
        network.Spawn(NetworkedKind::Wuping, engine::net::kHostPeer);
        auto* other = static_cast<OnlineOtherData*>(network.Spawn(NetworkedKind::Other, engine::net::kHostPeer));
        if (PeoplePlayer::instance) {
            // This is where the host gets myPlayer; the second player gets his in
            // CharacterArrives. Until then OnFrame returns at once.
            myPlayer = PeoplePlayer::instance;
            MainPosition = myPlayer->Position();
            HandThingId = {static_cast<int>(myPlayer->InHands().Held()), myPlayer->InHands().IsHuobaInHand()};
            Clothes = myPlayer->Outfit().GetClothesData();
        }
        // AnswerPartner later reads this position back as the birthplace of a partner who has no
        // character yet.
        if (other && OnlineBoardManager::instance) other->SetFirstPosition(OnlineBoardManager::instance->firstComePos);
    }
    if (IsOwned() && OnlineManager::instance)
        OnlineManager::instance->onlinePlayerData = engine::Ref<OnlinePlayerData>(GetHandle());
    if (network.IsHost() && !IsOwned()) {
        // The partner is in: nobody else is admitted while the game lasts.
        network.link.Expect(std::nullopt);
    }
    if (network.IsClient() && !IsOwned() && PeoplePlayer::instance && OnlineManager::instance) {
        // The level's own character is the host's.
        PeoplePlayer& host = *PeoplePlayer::instance;
        // The avatar is set up from the replicated members, so it stands where the host is and
        // wears and holds what he does. CharacterArrives later finds it through npcPlayer.
        host.SetThePeopleNpc(MainPosition, 0);
        OnlineManager::instance->npcPlayer = engine::Ref<PeoplePlayer>(host.GetHandle());
        host.AsAvatar().SetHandThingServerToNpc(HandThingId);
        host.AsAvatar().SetClothesServerToNpc(Clothes);
    }
}

void OnlinePlayerData::OnNetworkDespawn() {
    OnlineNetwork& network = OnlineNetwork::Get();
    const bool quitting = engine::Scenes::IsLoading();
    // Two cases end the game: on the host the partner's object goes, on the second player his own
    // does. In the other cases only the reference at the end is cleared. During a scene load the
    // connection still closes, but no text is shown.
    if (OnlineConstants::IsHost() && !IsOwned()) {
        if (OnlineManager::instance) OnlineManager::instance->DestroyNpcPlayer();
        if (OnlineBoardManager::instance) OnlineBoardManager::instance->ShutDownOnline();
        network.ShutdownSoon();
        if (GMManager::instance && !quitting) {
            GMManager::instance->ShowText(LangUtil::GetValue(LangKey::YourFriendQuitGame), 3);
        }
    } else if (OnlineConstants::IsSecondPlayer() && IsOwned()) {
        network.ShutdownSoon();
        if (GMManager::instance && !quitting) {
            GMManager::instance->ShowText(LangUtil::GetValue(LangKey::YourFriendQuitGameAndForceQuit), 3);
        }
        if (OnlineBoardManager::instance) OnlineBoardManager::instance->MustQuitForPlayer2();
    }
    // Compared first because the partner's object despawns through here too and must not clear the
    // reference to the player's own.
    if (OnlineManager::instance && OnlineManager::instance->onlinePlayerData.Get() == this) {
        OnlineManager::instance->onlinePlayerData = {};
    }
}

// The farther the partner, the rarer the checks: at 150 every 10 seconds, at 60 every 6, at 20
// about every 1.3. At 15 or nearer it is 0.1, or 1 through the relay. The steps are not smooth:
// exactly 30 gives 2, just above it gives 3.
float OnlinePlayerData::SyncInterval(float distance, bool throughRelay) {
    if (distance > 100) return 10;
    if (distance > 30) return distance / 10;
    if (distance > 15) return distance / 15;
    return throughRelay ? 1 : 0.1f;
}

void OnlinePlayerData::OnFrame() {
    // A countdown at or below zero switches the checks off until something sets it again. The
    // refill at the end keeps them going, as SyncInterval returns only positive values.
    if (!IsOwned() || !myPlayer || posSyncTime <= 0) return;
    posSyncTime -= engine::Time::Delta();
    if (posSyncTime > 0) return;
    const engine::Vec3 position = myPlayer->Position();
    // Measured from MainPosition, not from the last check, so slow movement adds up: two steps of
    // 0.06 in one direction make 0.12 and are sent at the second check.
    if (engine::Distance(MainPosition, position) > kMovedEnough) {
        MainPositionMoveServerRpc(position, myPlayer->Walk().Pace());
    }
    // Without an avatar of the partner there is no distance to measure, and the previous interval
    // stays.
    if (OnlineManager::instance && OnlineManager::instance->npcPlayer) {
        posSyncTimeValue = SyncInterval(engine::Distance(position, OnlineManager::instance->npcPlayer->Position()),
                                        OnlineConstants::UseRelay);
    }
    posSyncTime = posSyncTimeValue;
}

void OnlinePlayerData::MainPositionMoveServerRpc(engine::Vec3 pos, float speed) {
    // The second player's copy follows the host's, once it has heard back; its own check is against what it sent.
    if (!OnlineNetwork::Get().IsHost()) MainPosition = pos;
    Announce(player_messages::MainPositionMove{pos, speed});
}

void OnlinePlayerData::StoreCapacityArrives(int storeNum) {
    if (StoreWupingManager::instance) StoreWupingManager::instance->SetStoreMax(storeNum);
}

void OnlinePlayerData::AnswerPartner(int uid, const std::optional<std::string>& nickName) {
    // Once a connection: each answer makes an avatar.
    if (std::exchange(answeredPartner, true)) return;
    if (StoreWupingManager::instance) {
        messages::Broadcast(*this, player_messages::StoreCapacity{StoreWupingManager::instance->storeMax});
    }
    if (OnlineManager::instance) OnlineManager::instance->npcNickName = nickName;
    if (OnlineBoardManager::instance) OnlineBoardManager::instance->SetConnectOk(uid);
    const std::optional<std::string> hostName =
        GameData::accountInfo ? std::optional(GameData::accountInfo->nickName) : std::nullopt;
    // 0 is on land, 1 wading and 2 swimming; CharacterArrives turns the number into the avatar's
    // state. Swimming is tested first and wins if both hold.
    int mainInWater = 0;
    if (const PeoplePlayer* host = PeoplePlayer::instance.Get()) {
        // Swimming is in the open sea; on a boat he does not swim.
        if (host->Water().IsSwimming()) {
            mainInWater = 2;
        } else if (host->Water().IsWading()) {
            mainInWater = 1;
        }
    }

    OnlinePlayer2Info character;
    OnlineClothes clothes{.piyiWuping = Wuping::BadPiyi};
    // The character comes from the first source that has one: the one PlaceManager keeps for this
    // uid, then the one saved for this level and uid, then a new one. The database is asked only
    // when nothing is kept, so an older save cannot replace the kept character.
    const OnlinePlayer2Info* kept =
        PlaceManager::instance ? PlaceManager::instance->KeptPartnerCharacter(uid) : nullptr;
    std::optional<OnlinePlayer2Info> stored;
    if (!kept) stored = SqliteUtil::GetPlayer2Info(GameData::gameLevel, uid);
    if (kept || stored) {
        character = kept ? *kept : *stored;
        // Clothes data that cannot be turned into clothes leaves the default set above.
        clothes = ClothesFromJson(character.clothesData).value_or(clothes);
    } else {
        // The role is drawn here once and broadcast, so both games build the same body.
        character.roleType = engine::Random::Range(0, static_cast<int>(Constants::onlineRole.size()));
        // Only a level whose rules name a startFur gives the newcomer that coat, with piyi at 22;
        // elsewhere he keeps the default.
        if (const auto fur = Level::Rules().startFur) clothes = {.piyi = kWolfCoatDays, .piyiWuping = *fur};
        character.healthData = kNewVitalStats;
        const auto* other = OnlineOtherData::instance.Get();
        character.pos = other ? other->FirstPosition() : engine::Vec3{0};
    }

    messages::Broadcast(*this, player_messages::Character{.roleType = character.roleType,
                                                          .cloth = clothes,
                                                          .tools = character.toolData,
                                                          .health = character.healthData,
                                                          .hand = character.handWupingData,
                                                          .birthPos = character.pos,
                                                          .uid = uid,
                                                          .nickName = hostName,
                                                          .mainInWater = mainInWater});
    // A time scale of zero means the host stands paused, so a newcomer is sent StopGame, after his
    // character. A partner whose character was kept is not sent it from here.
    if (!kept && engine::Time::Scale() == 0 && OnlineOtherManager::instance) {
        OnlineOtherManager::instance->MainToPlayer2CommandToServer("StopGame");
    }
}

// Runs in both games with the same message. On the host the new body is the partner's avatar and
// the method ends early; on the second player it becomes his own character, and the camera,
// controls and maps move over to it.
void OnlinePlayerData::CharacterArrives(const player_messages::Character& character) {
    OnlineManager* online = OnlineManager::instance.Get();
    if (OnlineConstants::IsSecondPlayer() && online) online->npcNickName = character.nickName;
    // A negative or unknown role is the first one.
    const int role = Constants::IsOnlineRole(character.roleType) ? character.roleType : 0;
    const OnlineClothes& cloth = character.cloth;
    const engine::Vec3 birthPos = character.birthPos;
    // Missing and empty data are treated alike: the restoring steps below skip both.
    const std::string tools = character.tools.value_or(""), health = character.health.value_or(""),
                      hand = character.hand.value_or("");
    if (!online || !PeoplePlayer::instance) return;
    const engine::Ref<PeoplePlayer> body =
        engine::InstantiateAt(Constants::OnlineRoleBody(role), birthPos)->Get<PeoplePlayer>();
    if (!OnlineConstants::IsSecondPlayer()) {
        online->npcPlayer = body;
        body->SetThePeopleNpc(birthPos, character.uid);
        body->AsAvatar().SetClothesServerToNpc(cloth);
        if (MapManager::instance) MapManager::instance->OpenNpcHead(role);
        if (SkillManager::instance) SkillManager::instance->PlayFriendComeSound(role);
        return;
    }

    // The second player: the level's own character is the host's avatar, and this one is his own.
    if (const auto host = online->npcPlayer) {
        // At 0 neither line applies and the host's avatar stays as OnNetworkSpawn set it up.
        if (character.mainInWater == 1) host->AsAvatar().SetIntoWaterServerToNpc(true);
        if (character.mainInWater == 2) host->AsAvatar().SetActionTypeServerToNpc(OnlineActionType::ToSwim);
    }
    // Switched before the steps below, so whatever they look up through PeoplePlayer::instance is
    // this body and not the host's avatar.
    PeoplePlayer::instance = body;
    // From here OnFrame has a position to report, provided this object is owned by this game.
    myPlayer = body;
    body->AsAvatar().SetClothesServerToNpc(cloth);
    if (CameraMove::instance) CameraMove::instance->SetNpcPlayerCamera(body->Owner());
    if (MoveControl::instance) MoveControl::instance->SetNpcPlayerMove(body);
    if (PlaceManager::instance) PlaceManager::instance->SetOnlinePlayerPoint(body->Owner());
    if (MapManager::instance) MapManager::instance->SetOnlinePlayerPoint(body->Owner());
    if (DituManager::instance) DituManager::instance->SetOnlinePlayerPoint(body->Owner());
    if (GMManager::instance) GMManager::instance->SetMouse();
    // What is said, gained or felt shows over his head, not the host's.
    for (Mouth* mouth :
         std::initializer_list<Mouth*>{LookTextManager::instance.Get(), LookImageManager::instance.Get(),
                                       LookDetailNewManager::instance.Get(), LookImageFollowManager::instance.Get()}) {
        if (mouth) mouth->SetOnlineMousePoint(body->GetMousePoint());
    }
    if (TinengChangeManager::instance) TinengChangeManager::instance->SetOnlineMousePoint(body->GetHeadTopPoint());
    body->Owner().SetPosition(birthPos);
    if (!tools.empty()) PlaceManager::InitToolData(tools);
    if (!health.empty()) PlaceManager::InitHealthData(health);
    if (!hand.empty() && HandWupingManager::instance) HandWupingManager::instance->RestoreContents(hand);
    if (PlaceManager::instance) PlaceManager::instance->SetPartnerRole(role);
    if (SkillManager::instance) SkillManager::instance->roleType = role;
    if (MapManager::instance) MapManager::instance->OpenNpcHead(-1);
    body->ClothesAllInit();
}
