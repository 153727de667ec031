#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/OnlineConstants.h"
#include "engine/net/WireFields.h"
#include "online/OnlineNetwork.h"

/// Who acts on a broadcast that he hears.
enum class Heeds : std::uint8_t {
    Partner,  ///< Only the game that does not own the object: a player's own deed comes back to him and is dropped.
    NotTheSender,  ///< Every game but the one named by the message's `onlineType`, where it began.
    SecondPlayer,  ///< Only the second player's game.
    Asker,         ///< Only the game named by the message's `onlineType`: the answer to what it asked.
    Both,
};

/// The ids that the games of every release send for these calls. A call that is not here takes a hash of its name.
struct KnownCallId {
    std::string_view name;
    std::uint32_t id;
};
inline constexpr KnownCallId kKnownCallIds[] = {
    {"MainPositionMoveServerRpc", 1601913708},
    {"MainPositionMoveClientRpc", 1538106581},
    {"ActionTypeServerRpc", 3198697730},
    {"ActionTypeClientRpc", 2714362840},
    {"ActionTypeWithWupingServerRpc", 3244342818},
    {"ActionTypeWithWupingClientRpc", 2361443953},
    {"ActionTypeWithPosServerRpc", 4060744424},
    {"ActionTypeWithPosClientRpc", 3701900708},
    {"ActionTypeWithCookServerRpc", 2909262588},
    {"ActionTypeWithCookClientRpc", 693643690},
    {"FaceRightServerRpc", 1064670979},
    {"FaceRightClientRpc", 959264227},
    {"IntoWaterServerRpc", 475393088},
    {"IntoWaterClientRpc", 123318939},
    {"ChangeHandFireServerRpc", 1590495784},
    {"ChangeHandFireClientRpc", 2486229341},
    {"HandThingServerRpc", 1606589350},
    {"HandThingClientRpc", 1498165294},
    {"DefaultToolIdServerRpc", 503612311},
    {"DefaultToolIdClientRpc", 1896600285},
    {"ClothesServerRpc", 4048964170},
    {"ClothesClientRpc", 3321994584},
    {"EnumDoServerRpc", 969381615},
    {"EnumDoClientRpc", 3926981022},
    {"ThrowThingToServerRpc", 2586982647},
    {"ThrowThingToClientRpc", 2099758766},
    {"WantLoadPlayer2ServerRpc", 2366250570},
    {"LoadPlayer2OtherDataClientRpc", 1779350967},
    {"LoadPlayer2DataClientRpc", 432564817},
    {"TimeServerRpc", 600596741},
    {"GetTimeClientRpc", 2749726459},
    {"WantLoadDayNumWeatherServerRpc", 4253337692},
    {"SendDayNumWeatherToClientRpc", 2022230059},
    {"HideTaskPlayer2ToServerRpc", 2756059610},
    {"Player2ToMainCommandServerRpc", 1922449325},
    {"MainToClientRpc", 3113829795},
    {"MainToPlayer2CommandServerRpc", 2467966548},
    {"Player2UpdateDataClientRpc", 261731826},
    {"SavePlayer2DataServerRpc", 165639473},
    {"HelpPlayer2RelifeServerRpc", 196741070},
    {"GetHelpPlayer2ClientRpc", 307499693},
    {"OnlineTalkServerRpc", 3335092146},
    {"OnlineTalkClientRpc", 2570103055},
    {"LookWhereWupingServerRpc", 638232653},
    {"ShowWupingForPlayer2ClientRpc", 3808393360},
    {"ShowNoWupingForPlayer2ClientRpc", 2592685045},
    {"SetSyncBuildTagServerRpc", 3846141116},
    {"DoingSyncBuildTagClientRpc", 2936830024},
    {"SetSyncCaijiAITagServerRpc", 1584787175},
    {"DoingSyncCaijiAITagClientRpc", 2134534040},
    {"SetSyncCaijiTagServerRpc", 1459097634},
    {"DoingSyncCaijiTagClientRpc", 4195893150},
    {"RemoveSyncCaijiTagServerRpc", 119602422},
    {"SetAnimalHurtServerRpc", 2465162173},
    {"SetAnimalHurtToClientRpc", 2795509777},
    {"SetAnimalActionServerRpc", 2066719010},
    {"MoveAnimalDestroyServerRpc", 992781491},
    {"MoveAnimalDestroyToClientRpc", 740387878},
    {"MoveAnimalServerRpc", 1227129882},
    {"MoveAnimalToClientRpc", 143518388},
    {"RemoveAnimalServerRpc", 2010755182},
    {"RemoveAnimalToClientRpc", 3244700808},
    {"RegisterAnimalAttackHomeServerRpc", 1918627943},
    {"RegisterAnimalAttackHomeToClientRpc", 2434872487},
    {"RegisterAnimalServerRpc", 3583457516},
    {"RegisterAnimalBeHiddenServerRpc", 392901297},
    {"RegisterAnimalToClientRpc", 1709539527},
    {"RegisterAnimalBeHiddenToClientRpc", 3837495109},
    {"PickUpToServerRpc", 3094080248},
    {"PickUpToClientRpc", 1798756552},
    {"ShowThrowBrokenToServerRpc", 2977629513},
    {"ShowThrowBrokenToClientRpc", 4032803112},
    {"ShowThrowThingToServerRpc", 4247979103},
    {"ShowThrowThingToClientRpc", 904248621},
    {"LoadPlantToClientRpc", 970614765},
    {"ChangeNituStatusServerRpc", 570635589},
    {"ChangePlantStatusToClientRpc", 3178005047},
    {"CreateYingdiServerRpc", 2373663459},
    {"CreateYingdiObjToClientRpc", 1007802054},
    {"DestroyYingdiServerRpc", 2615173519},
    {"DestroyYingdiToClientRpc", 2295089074},
    {"ChangeYingdiStoreThingsServerRpc", 3946748723},
    {"ChangeYingdiStoreThingsClientRpc", 793249118},
    {"FloorThingPutToServerRpc", 1078312340},
    {"FloorThingPutToClientRpc", 1112397353},
    {"FloorThingRemoveToServerRpc", 170994520},
    {"FloorThingRemoveToClientRpc", 4110589109},
    {"WupingChangeObjectToServerRpc", 2170111231},
    {"LoadCaijiObjsToClientRpc", 783052622},
    {"WantLoadServerWupingDataServerRpc", 2771095986},
    {"LoadWupingDataToClientRpc", 2728486930},
    {"LoadChangeObjsToClientRpc", 2303988425},
    {"FinishWupingDataToClientRpc", 2760682249},
};

/// A call's id, from its name.
consteval std::uint32_t CallIdOf(std::string_view name) {
    for (const KnownCallId& known : kKnownCallIds)
        if (known.name == name) return known.id;
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return hash;
}

/// A partner's message is one struct, whose arguments its Bind lists once (see engine::net::WireFields):
///
///     struct FaceRight {
///         static constexpr const char* request = "FaceRightServerRpc";   // nullptr: the host only broadcasts it
///         static constexpr const char* broadcast = "FaceRightClientRpc"; // nullptr: the host only hears it
///         static constexpr Heeds heeds = Heeds::Partner;
///         bool right = false;
///         void Bind(engine::net::WireFields& field) { field(right); }
///         void Apply(OnlinePlayerData& part) const;  // on a game that heeds the broadcast
///     };
///
/// and may have `bool OnHost(Part&, const CallContext&)`, the host's own part of the request, false to refuse it, and
/// `onTheClock = true` for a message that a game sends on its own clock (its broadcast, or else its request).
/// The host relays a request that it took as its broadcast, with the same arguments. Whatever arrives is read whole
/// and checked before anything acts on it: a message that does not parse, or that leaves bytes over, is dropped.
namespace messages {

template <class M>
consteval std::uint32_t RequestId() {
    return CallIdOf(M::request);
}
template <class M>
consteval std::uint32_t BroadcastId() {
    return CallIdOf(M::broadcast);
}

template <class M>
bool Heeded(const Networked& target, const M& message) {
    if constexpr (M::heeds == Heeds::Partner) return !target.IsOwned();
    if constexpr (M::heeds == Heeds::NotTheSender) return message.onlineType != OnlineConstants::OnlineType;
    if constexpr (M::heeds == Heeds::SecondPlayer) return OnlineConstants::IsSecondPlayer();
    if constexpr (M::heeds == Heeds::Asker) return message.onlineType == OnlineConstants::OnlineType;
    return true;
}

template <class Part, class M>
bool OnRequest(Networked& target, engine::net::WireReader& in, const CallContext& context) {
    std::optional<M> message = engine::net::WireFields::Read<M>(in);
    if (!message) return false;
    if constexpr (requires(M & one, Part & part) { one.OnHost(part, context); }) {
        if (!message->OnHost(static_cast<Part&>(target), context)) return false;
    }
    if constexpr (M::broadcast != nullptr) {
        OnlineNetwork::Get().Broadcast(target, BroadcastId<M>(), engine::net::WireFields::Write(*message));
    }
    return true;
}

template <class Part, class M>
bool OnBroadcast(Networked& target, engine::net::WireReader& in, const CallContext&) {
    const std::optional<M> message = engine::net::WireFields::Read<M>(in);
    if (!message) return false;
    if (Heeded(target, *message)) message->Apply(static_cast<Part&>(target));
    return true;
}

template <class M>
consteval bool OnTheClock() {
    if constexpr (requires { M::onTheClock; }) {
        return M::onTheClock;
    } else {
        return false;
    }
}

/// A part's messages, in the order in which their calls are added.
template <class... M>
struct List {};

/// Adds the calls of a part's messages to the one table.
template <class Part, class... M>
void AddCalls(List<M...> = {}) {
    static const std::vector<OnlineNetwork::Call> calls = [] {
        std::vector<OnlineNetwork::Call> rows;
        const auto add = [&]<class One>() {
            if constexpr (One::request != nullptr) {
                rows.push_back({One::request, RequestId<One>(), true, OnRequest<Part, One>,
                                One::broadcast == nullptr && OnTheClock<One>()});
            }
            if constexpr (One::broadcast != nullptr) {
                rows.push_back({One::broadcast, BroadcastId<One>(), false, OnBroadcast<Part, One>, OnTheClock<One>()});
            }
        };
        (add.template operator()<M>(), ...);
        return rows;
    }();
    OnlineNetwork::AddCalls(calls);
}

/// Asks the host, which relays it; the host runs its own at once.
template <class M>
void Request(Networked& target, const M& message) {
    OnlineNetwork::Get().Request(target, RequestId<M>(), engine::net::WireFields::Write(message));
}
/// From the host to both games.
template <class M>
void Broadcast(Networked& target, const M& message) {
    OnlineNetwork::Get().Broadcast(target, BroadcastId<M>(), engine::net::WireFields::Write(message));
}

}  // namespace messages
