#include "online/OnlineWupingData.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>
#include <variant>

#include "animals/BaseAI.h"
#include "core/OnlineConstants.h"
#include "core/records/PlacePlantParam.h"
#include "engine/Strings.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "level/PlantsManager.h"
#include "online/OnlineWupingManager.h"
#include "online/WupingMessages.h"
#include "player/PeoplePlayer.h"
#include "player/throwing/ThrowType.h"
#include "world_objects/BaseWupi.h"
#include "world_objects/building/BoatWupi.h"
#include "world_objects/farming/NituWupi.h"

using engine::net::kHostPeer;
using engine::net::WireReader;
using engine::net::WireWriter;

namespace {

/// The arguments of one call, read by its shape: t text, i integer, f float, b bool, v vector, a `Animals`.
class Args {
public:
    using Value = std::variant<std::optional<std::string>, int, float, bool, engine::Vec3>;

    /// None when they do not parse, or leave bytes over.
    static std::optional<Args> Read(std::string_view shape, WireReader& in) {
        Args args;
        for (const char form : shape) {
            switch (form) {
                case 't': args.values.emplace_back(in.Text()); break;
                case 'i': args.values.emplace_back(in.PackedInt()); break;
                case 'f': args.values.emplace_back(in.Float()); break;
                case 'b': args.values.emplace_back(in.Bool()); break;
                case 'v': args.values.emplace_back(in.Vector()); break;
                case 'a': args.values.emplace_back(static_cast<int>(in.Enum<Animals>())); break;
                default: return std::nullopt;
            }
        }
        if (!in.Done()) return std::nullopt;
        args.shape = shape;
        return args;
    }

    /// Writes them again in the order of `order`, a digit per argument.
    void Write(WireWriter& out, std::string_view order) const {
        for (const char digit : order) {
            const std::size_t at = static_cast<std::size_t>(digit - '0');
            const Value& value = values.at(at);
            switch (shape.at(at)) {
                case 't': out.Text(std::get<std::optional<std::string>>(value)); break;
                case 'i': out.PackedInt(std::get<int>(value)); break;
                case 'f': out.Float(std::get<float>(value)); break;
                case 'b': out.Bool(std::get<bool>(value)); break;
                case 'v': out.Vector(std::get<engine::Vec3>(value)); break;
                case 'a': out.Enum(static_cast<Animals>(std::get<int>(value))); break;
            }
        }
    }

    std::string_view Text(std::size_t at) const {
        const auto& text = std::get<std::optional<std::string>>(values.at(at));
        return text ? std::string_view(*text) : std::string_view();
    }
    int Int(std::size_t at) const { return std::get<int>(values.at(at)); }
    float Float(std::size_t at) const { return std::get<float>(values.at(at)); }
    bool Bool(std::size_t at) const { return std::get<bool>(values.at(at)); }
    engine::Vec3 Vector(std::size_t at) const { return std::get<engine::Vec3>(values.at(at)); }
    Animals Animal(std::size_t at) const { return static_cast<Animals>(Int(at)); }

private:
    std::string_view shape;
    std::vector<Value> values;
};

/// Who applies a call (the filters of the message table).
enum class Filter {
    Host,          ///< A request: its body runs on the host.
    Sender,        ///< Every side but the one whose type the call carries.
    Asker,         ///< Only the side whose type the call carries.
    SecondPlayer,  ///< Only a second player.
};

/// What a call does where its filter lets it act; false refuses the arguments as out of range.
using Effect = bool (*)(OnlineWupingData& data, OnlineWupingManager& manager, const Args& args);
/// Whether the host passes a request on.
using Check = bool (*)(const Args& args);

struct Row {
    const char* name;
    std::uint32_t id;
    const char* shape;
    Filter filter;
    int typeAt = -1;  ///< The argument that names the sending or asking side; -1 for none.
    /// A request that the host passes on: the broadcast's id, and the order of its arguments.
    std::uint32_t relay = 0;
    const char* relayOrder = "";
    Effect effect = nullptr;
    Check check = nullptr;
};

/// The one action that the second player may ask of the host's animals.
constexpr std::string_view kFrightAction = "BeDanger";

namespace id {
constexpr std::uint32_t WantLoadServerWupingDataServerRpc = 2771095986;
constexpr std::uint32_t LoadWupingDataToClientRpc = 2728486930, LoadChangeObjsToClientRpc = 2303988425;
constexpr std::uint32_t FinishWupingDataToClientRpc = 2760682249;
}  // namespace id

/// What the receiving side does, when its level has the world's manager.
template <class Apply>
void OnManager(const Apply& apply) {
    if (OnlineWupingManager::instance) apply(*OnlineWupingManager::instance);
}

/// A lock's tag as the list holds it.
OnlineSyncTagLock LockOf(std::string_view tag, int onlineType = 0) {
    return {onlineType, std::string(engine::net::CutUtf8(tag, WireWriter::kTagBytes))};
}

}  // namespace

namespace wuping_messages {

bool ItsOwnSide(int onlineType, const CallContext& context) {
    return context.sender == kHostPeer || onlineType == OnlineConstants::kSecondPlayer;
}

template <const char* Request, class Answer>
bool Lock<Request, Answer>::OnHost(Part& part, const CallContext& context) const {
    if (!ItsOwnSide(onlineType, context)) return false;
    if (onlineType <= 0) return true;
    if constexpr (std::is_void_v<Answer>) {
        part.ReleaseLock(View(tag));
    } else if (part.TakeLock(View(tag), onlineType)) {
        if constexpr (std::is_same_v<Answer, BuildLockGranted>) {
            messages::Broadcast(part, Answer{onlineType});
        } else {
            messages::Broadcast(part, Answer{onlineType, std::string(View(tag))});
        }
    }
    return true;
}

void BuildLockGranted::Apply(Part&) const {
    OnManager([](OnlineWupingManager& manager) { manager.DoingSyncBuild(); });
}
template <>
void AnimalLockGranted::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.DoingSyncAICaiji(View(tag)); });
}
template <>
void ObjectLockGranted::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.DoingSyncCaiji(View(tag)); });
}

void AnimalHurt::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.AnimalHurtToClient(View(nameTag), hurt, hurtPoint); });
}

bool AnimalAction::OnHost(Part&, const CallContext&) const {
    if (View(acName) == kFrightAction) {
        OnManager([&](OnlineWupingManager& manager) { manager.FrightenAnimal(View(nameTag)); });
    }
    return true;
}

template <>
void AnimalHides::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.SetAnimalMoveParam(View(nameTag), std::nullopt); });
}

template <>
void AnimalMove::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.SetAnimalMoveParam(View(nameTag), moving.Status(control)); });
}

template <>
void AnimalRemoved::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) {
        if (onlineType == OnlineConstants::kSecondPlayer) return manager.RemoveSubAnimal(View(nameTag));
        manager.RemoveMainAnimal(View(nameTag));
    });
}

void AnimalRaid::Apply(Part&) const {
    // The side that sent the raider drives it.
    OnManager([&](OnlineWupingManager& manager) {
        manager.ProduceAnimalAttackForPlayer2(View(nameTag), anim, moving.Status(onlineType), pos);
    });
}

namespace {
/// Into the animals of the side that registered it.
void AddAnimalOf(int onlineType, std::string_view tag, const std::optional<OnlineAnimalStatus>& status) {
    OnManager([&](OnlineWupingManager& manager) {
        if (onlineType == OnlineConstants::kSecondPlayer) return manager.AddSubAnimal(tag, status);
        manager.AddMainAnimal(tag, status);
    });
}
}  // namespace

template <>
void AnimalRegistered::Apply(Part&) const {
    AddAnimalOf(onlineType, View(nameTag), moving.Status(onlineType));
}
template <>
void AnimalRegisteredHidden::Apply(Part&) const {
    AddAnimalOf(onlineType, View(nameTag), std::nullopt);
}

void PickUp::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.PickUpThrowToClient(static_cast<ThrowType>(type), id); });
}
void ThrowBroken::Apply(Part&) const {
    OnManager(
        [&](OnlineWupingManager& manager) { manager.ShowThrowBrokenToClient(static_cast<ThrowType>(type), x, z); });
}
void ThrowLanded::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) {
        manager.ShowThrowThingToClient(static_cast<ThrowType>(type), id, isRight, pos, intoWater);
    });
}

template <>
void PlantLoaded::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.ChangeNituPlant(View(nameTag), View(data)); });
}
template <>
void PlantChanged::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.ChangePlantStatus(View(nameTag), View(data)); });
}
template <>
void YingdiCreated::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.CreateYingdiObj(View(nameTag), View(data)); });
}
template <>
void YingdiDestroyed::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.DestroyYingdiToClient(View(nameTag)); });
}
template <>
void YingdiThingsChanged::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.ChangeYingdiThingsToClient(View(nameTag), View(data)); });
}

void FloorThingPut::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.FloorThingPutToClient(View(nameTag), wpType, pos, scale); });
}
void FloorThingRemoved::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.FloorThingRemoveToClient(View(nameTag), pos); });
}

bool ObjectChanged::OnHost(Part& part, const CallContext& context) const {
    if (!ItsOwnSide(onlineType, context)) return false;
    messages::Broadcast(part, ObjectChangeLoaded{nameTag, type, beChangeDay, beRelifeDay, status, onlineType});
    return true;
}
void ObjectChangeLoaded::Apply(Part&) const {
    const PlaceChange change{
        .wpType = wpType, .beChangeDay = beChangeDay, .beRelifeNextDay = beRelifeNextDay, .status = status};
    OnManager([&](OnlineWupingManager& manager) { manager.LoadCaijiObjToClient(View(key), change); });
}

}  // namespace wuping_messages

struct OnlineWupingData::Handlers {
    static bool Snapshot(OnlineWupingData& data, OnlineWupingManager&, const Args&) {
        if (!std::exchange(data.snapshotSent, true)) data.SendSnapshot();
        return true;
    }

    static constexpr std::array kRows{
        // The join snapshot.
        Row{"WantLoadServerWupingDataServerRpc", id::WantLoadServerWupingDataServerRpc, "", Filter::Host, -1, 0,
            nullptr, Snapshot},
        Row{"LoadWupingDataToClientRpc", id::LoadWupingDataToClientRpc, "iitftvfi", Filter::SecondPlayer, -1, 0,
            nullptr,
            [](OnlineWupingData&, OnlineWupingManager&, const Args& args) {
                // The template is the one of the kind here, never a path from the network.
                if (PlaceManager::instance) {
                    PlaceManager::instance->AddOnlineWupingToPlayer2(args.Int(0), args.Int(1),
                                                                     {.wpTag = std::string(args.Text(2)),
                                                                      .wpType = args.Float(3),
                                                                      .pos = args.Vector(5),
                                                                      .scale = args.Float(6),
                                                                      .status = args.Int(7)});
                }
                return true;
            }},
        Row{"LoadChangeObjsToClientRpc", id::LoadChangeObjsToClientRpc, "tfiivi", Filter::SecondPlayer, -1, 0, nullptr,
            [](OnlineWupingData&, OnlineWupingManager&, const Args& args) {
                if (PlaceManager::instance) {
                    PlaceManager::instance->AddChangeObjectsToPlayer2(args.Text(0), {.wpType = args.Float(1),
                                                                                     .beChangeDay = args.Int(2),
                                                                                     .beRelifeNextDay = args.Int(3),
                                                                                     .newPos = args.Vector(4),
                                                                                     .status = args.Int(5)});
                }
                return true;
            }},
        Row{"FinishWupingDataToClientRpc", id::FinishWupingDataToClientRpc, "", Filter::SecondPlayer, -1, 0, "",
            [](OnlineWupingData&, OnlineWupingManager&, const Args&) {
                if (PlaceManager::instance) PlaceManager::instance->FinishOnlineWupingSend();
                return true;
            }},
    };

    template <std::size_t N>
    static bool Handle(Networked& target, WireReader& in, const CallContext& context) {
        static constexpr const Row& row = kRows[N];
        const std::optional<Args> args = Args::Read(row.shape, in);
        if (!args) return false;
        auto& data = static_cast<OnlineWupingData&>(target);
        if (row.filter == Filter::Host) {
            // The partner speaks for itself only.
            if (row.typeAt >= 0 && context.sender != kHostPeer &&
                args->Int(row.typeAt) != OnlineConstants::kSecondPlayer) {
                return false;
            }
            if (row.check && !row.check(*args)) return false;
            if (row.relay) {
                WireWriter out;
                args->Write(out, row.relayOrder);
                OnlineNetwork::Get().Broadcast(target, row.relay, out);
            }
        } else {
            const bool mine = row.typeAt >= 0 && args->Int(row.typeAt) == OnlineConstants::OnlineType;
            if (row.filter == Filter::Sender && mine) return true;
            if (row.filter == Filter::Asker && !mine) return true;
            if (row.filter == Filter::SecondPlayer && !OnlineConstants::IsSecondPlayer()) return true;
        }
        if (!row.effect) return true;
        if (!OnlineWupingManager::instance) return true;
        return row.effect(data, *OnlineWupingManager::instance, *args);
    }

    template <std::size_t... N>
    static constexpr std::array<OnlineNetwork::Call, sizeof...(N)> Calls(std::index_sequence<N...>) {
        return {OnlineNetwork::Call{kRows[N].name, kRows[N].id, kRows[N].filter == Filter::Host, Handle<N>}...};
    }
};

void OnlineWupingData::AddCalls() {
    messages::AddCalls<OnlineWupingData>(wuping_messages::All{});
    static constexpr auto calls = Handlers::Calls(std::make_index_sequence<Handlers::kRows.size()>());
    OnlineNetwork::AddCalls(calls);
}

void OnlineWupingData::OnStart() {
    if (OnlineWupingManager::instance)
        OnlineWupingManager::instance->wupingData = engine::Ref<OnlineWupingData>(GetHandle());
}

void OnlineWupingData::WriteValues(WireWriter& values) const {
    values.PackedInt(static_cast<std::int32_t>(nameTagLocks.size()));
    for (const OnlineSyncTagLock& lock : nameTagLocks) {
        values.PackedInt(lock.onlineType);
        values.Tag(lock.nameTag);
    }
}

bool OnlineWupingData::ReadValues(WireReader& values) {
    const std::int32_t count = values.PackedInt();
    if (values.Failed() || count < 0 || static_cast<std::size_t>(count) > kMaxLocks) return false;
    std::vector<OnlineSyncTagLock> locks;
    for (std::int32_t i = 0; i < count && !values.Failed(); ++i) {
        const int onlineType = values.PackedInt();
        locks.push_back({onlineType, values.Tag()});
    }
    if (values.Failed()) return false;
    nameTagLocks = std::move(locks);
    return true;
}

bool OnlineWupingData::CheckCaijiTagForbidden(std::string_view tag, int) const {
    return std::ranges::find(nameTagLocks, LockOf(tag)) != nameTagLocks.end();
}

void OnlineWupingData::ClearNameTagLocks() {
    if (!OnlineNetwork::Get().IsHost() || nameTagLocks.empty()) return;
    nameTagLocks.clear();
    OnlineNetwork::Get().Replicate(*this);
}

bool OnlineWupingData::TakeLock(std::string_view tag, int onlineType) {
    OnlineSyncTagLock lock = LockOf(tag, onlineType);
    if (std::ranges::find(nameTagLocks, lock) != nameTagLocks.end() || nameTagLocks.size() >= kMaxLocks) return false;
    nameTagLocks.push_back(std::move(lock));
    OnlineNetwork::Get().Replicate(*this);
    return true;
}

void OnlineWupingData::ReleaseLock(std::string_view tag) {
    const auto held = std::ranges::find(nameTagLocks, LockOf(tag));
    if (held == nameTagLocks.end()) return;
    nameTagLocks.erase(held);
    OnlineNetwork::Get().Replicate(*this);
}

void OnlineWupingData::SendSnapshot() {
    OnlineNetwork& network = OnlineNetwork::Get();
    const int self = OnlineConstants::OnlineType;
    const auto send = [&](std::uint32_t callId, const WireWriter& out) { network.Broadcast(*this, callId, out); };
    if (PlaceManager::instance) {
        const PlaceManager& place = *PlaceManager::instance;
        for (const auto& [x, column] : place.Grid()) {
            for (const auto& [y, cell] : column) {
                for (const PlaceParam& param : cell) {
                    if (!PlaceConstants::flushMap.contains(param.wpType)) continue;
                    WireWriter out;
                    out.PackedInt(x);
                    out.PackedInt(y);
                    out.Text(param.wpTag);
                    out.Float(param.wpType);
                    out.Text(param.prefabName);
                    out.Vector(param.pos);
                    out.Float(param.scale);
                    out.PackedInt(param.status);
                    send(id::LoadWupingDataToClientRpc, out);
                }
            }
        }
        for (const auto& [tag, change] : place.UnsavedChanges()) {
            WireWriter out;
            out.Text(tag);
            out.Float(change.wpType);
            out.PackedInt(change.beChangeDay);
            out.PackedInt(change.beRelifeNextDay);
            out.Vector(change.newPos);
            out.PackedInt(change.status);
            send(id::LoadChangeObjsToClientRpc, out);
        }
    }
    if (OnlineWupingManager::instance) {
        for (const auto& [tag, building] : OnlineWupingManager::instance->yingdiWupings) {
            const std::optional<PlaceSave> record = building ? building->GetPlaceSave() : std::nullopt;
            if (!record) continue;
            messages::Broadcast(*this, wuping_messages::YingdiCreated{tag, ToJson(*record), self});
        }
    }
    if (PeoplePlayer::instance && PeoplePlayer::instance->Water().IsOnBoat()) {
        if (const engine::Ref<BoatWupi> boat = PeoplePlayer::instance->Water().Boat()) {
            const engine::Vec3 at = boat->Position();
            const std::string voyage = "StartMoveBoat|" + engine::FormatFloat(at.x) + "," + engine::FormatFloat(at.z);
            messages::Broadcast(*this, wuping_messages::YingdiThingsChanged{boat->nameTag, voyage, self});
        }
    }
    if (PlantsManager::instance) {
        for (const engine::Ref<NituWupi>& plot : PlantsManager::instance->nituWupis) {
            if (!plot || !plot->HasChangeNitu()) continue;
            messages::Broadcast(*this,
                                wuping_messages::PlantLoaded{plot->nameTag, ToJson(plot->GetPlacePlantParam()), self});
        }
    }
    if (OnlineWupingManager::instance) {
        for (const auto& [tag, status] : OnlineWupingManager::instance->mainClientAnimals) {
            if (!status) {
                messages::Broadcast(*this, wuping_messages::AnimalRegisteredHidden{tag, self});
                continue;
            }
            const wuping_messages::Moving moving{status->currentPos, status->targetPos,
                                                 static_cast<int>(status->status)};
            messages::Broadcast(*this, wuping_messages::AnimalRegistered{tag, moving, self});
        }
    }
    send(id::FinishWupingDataToClientRpc, {});
}

template <class... Arguments>
void OnlineWupingData::Ask(std::uint32_t callId, const Arguments&... arguments) {
    WireWriter out;
    const auto put = [&out]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::string_view>) {
            out.Text(value);
        } else if constexpr (std::is_same_v<T, float>) {
            out.Float(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            out.Bool(value);
        } else if constexpr (std::is_same_v<T, engine::Vec3>) {
            out.Vector(value);
        } else if constexpr (std::is_same_v<T, Animals>) {
            out.Enum(value);
        } else {
            static_assert(std::is_same_v<T, int>);
            out.PackedInt(value);
        }
    };
    (put(arguments), ...);
    OnlineNetwork::Get().Request(*this, callId, out);
}

void OnlineWupingData::WantLoadServerWupingDataServerRpc() {
    Ask(id::WantLoadServerWupingDataServerRpc);
}
