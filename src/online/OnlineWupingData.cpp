#include "online/OnlineWupingData.h"

#include <algorithm>
#include <array>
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

std::optional<ThrowType> ThrowFrom(int number) {
    if (number < static_cast<int>(ThrowType::Stone) || number > static_cast<int>(ThrowType::Arrow)) return std::nullopt;
    return static_cast<ThrowType>(number);
}

// What the host refuses to pass on: the same as its receivers refuse.
bool ThrowKindInRange(const Args& args) {
    return ThrowFrom(args.Int(0)).has_value();
}
bool ThrowSlotInRange(const Args& args) {
    return ThrowFrom(args.Int(0)) && args.Int(1) >= 0;
}

namespace id {
constexpr std::uint32_t PickUpToServerRpc = 3094080248, PickUpToClientRpc = 1798756552;
constexpr std::uint32_t ShowThrowBrokenToServerRpc = 2977629513, ShowThrowBrokenToClientRpc = 4032803112;
constexpr std::uint32_t ShowThrowThingToServerRpc = 4247979103, ShowThrowThingToClientRpc = 904248621;
constexpr std::uint32_t LoadPlantToClientRpc = 970614765;
constexpr std::uint32_t ChangeNituStatusServerRpc = 570635589, ChangePlantStatusToClientRpc = 3178005047;
constexpr std::uint32_t CreateYingdiServerRpc = 2373663459, CreateYingdiObjToClientRpc = 1007802054;
constexpr std::uint32_t DestroyYingdiServerRpc = 2615173519, DestroyYingdiToClientRpc = 2295089074;
constexpr std::uint32_t ChangeYingdiStoreThingsServerRpc = 3946748723, ChangeYingdiStoreThingsClientRpc = 793249118;
constexpr std::uint32_t FloorThingPutToServerRpc = 1078312340, FloorThingPutToClientRpc = 1112397353;
constexpr std::uint32_t FloorThingRemoveToServerRpc = 170994520, FloorThingRemoveToClientRpc = 4110589109;
constexpr std::uint32_t WupingChangeObjectToServerRpc = 2170111231, LoadCaijiObjsToClientRpc = 783052622;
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

bool BuildLock::OnHost(Part& part, const CallContext& context) const {
    if (!ItsOwnSide(onlineType, context)) return false;
    if (onlineType > 0 && part.TakeLock(View(tag), onlineType)) messages::Broadcast(part, BuildLockGranted{onlineType});
    return true;
}
void BuildLockGranted::Apply(Part&) const {
    OnManager([](OnlineWupingManager& manager) { manager.DoingSyncBuild(); });
}

bool AnimalLock::OnHost(Part& part, const CallContext& context) const {
    if (!ItsOwnSide(onlineType, context)) return false;
    if (onlineType > 0 && part.TakeLock(View(tag), onlineType))
        messages::Broadcast(part, AnimalLockGranted{onlineType, std::string(View(tag))});
    return true;
}
void AnimalLockGranted::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.DoingSyncAICaiji(View(tag)); });
}

bool ObjectLock::OnHost(Part& part, const CallContext& context) const {
    if (!ItsOwnSide(onlineType, context)) return false;
    if (onlineType > 0 && part.TakeLock(View(tag), onlineType))
        messages::Broadcast(part, ObjectLockGranted{onlineType, std::string(View(tag))});
    return true;
}
void ObjectLockGranted::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.DoingSyncCaiji(View(tag)); });
}

bool Unlock::OnHost(Part& part, const CallContext& context) const {
    if (!ItsOwnSide(onlineType, context)) return false;
    if (onlineType > 0) part.ReleaseLock(View(tag));
    return true;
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

void AnimalHides::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.SetAnimalMoveParam(View(nameTag), std::nullopt); });
}

void AnimalMove::Apply(Part&) const {
    const OnlineAnimalStatus moved{currentPos, targetPos, static_cast<AnimalStatus>(status), control};
    OnManager([&](OnlineWupingManager& manager) { manager.SetAnimalMoveParam(View(nameTag), moved); });
}

void AnimalRemoved::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) {
        if (onlineType == OnlineConstants::kSecondPlayer) return manager.RemoveSubAnimal(View(nameTag));
        manager.RemoveMainAnimal(View(nameTag));
    });
}

void AnimalRaid::Apply(Part&) const {
    // The raider is driven by the side that sent it.
    const OnlineAnimalStatus raider{currentPos, targetPos, static_cast<AnimalStatus>(status), onlineType};
    OnManager(
        [&](OnlineWupingManager& manager) { manager.ProduceAnimalAttackForPlayer2(View(nameTag), anim, raider, pos); });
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

void AnimalRegistered::Apply(Part&) const {
    AddAnimalOf(onlineType, View(nameTag),
                OnlineAnimalStatus{currentPos, targetPos, static_cast<AnimalStatus>(status), onlineType});
}
void AnimalRegisteredHidden::Apply(Part&) const {
    AddAnimalOf(onlineType, View(nameTag), std::nullopt);
}

}  // namespace wuping_messages

struct OnlineWupingData::Handlers {
    static bool Snapshot(OnlineWupingData& data, OnlineWupingManager&, const Args&) {
        if (!std::exchange(data.snapshotSent, true)) data.SendSnapshot();
        return true;
    }

    static constexpr std::array kRows{
        // Thrown things.
        Row{"PickUpToServerRpc", id::PickUpToServerRpc, "iii", Filter::Host, 2, id::PickUpToClientRpc, "012", nullptr,
            ThrowSlotInRange},
        Row{"PickUpToClientRpc", id::PickUpToClientRpc, "iii", Filter::Sender, 2, 0, "",
            [](OnlineWupingData&, OnlineWupingManager& manager, const Args& args) {
                const std::optional<ThrowType> type = ThrowFrom(args.Int(0));
                if (!type || args.Int(1) < 0) return false;
                manager.PickUpThrowToClient(*type, args.Int(1));
                return true;
            }},
        Row{"ShowThrowBrokenToServerRpc", id::ShowThrowBrokenToServerRpc, "iffi", Filter::Host, 3,
            id::ShowThrowBrokenToClientRpc, "0123", nullptr, ThrowKindInRange},
        Row{"ShowThrowBrokenToClientRpc", id::ShowThrowBrokenToClientRpc, "iffi", Filter::Sender, 3, 0, "",
            [](OnlineWupingData&, OnlineWupingManager& manager, const Args& args) {
                const std::optional<ThrowType> type = ThrowFrom(args.Int(0));
                if (!type) return false;
                manager.ShowThrowBrokenToClient(*type, args.Float(1), args.Float(2));
                return true;
            }},
        Row{"ShowThrowThingToServerRpc", id::ShowThrowThingToServerRpc, "iibvbi", Filter::Host, 5,
            id::ShowThrowThingToClientRpc, "012345", nullptr, ThrowSlotInRange},
        Row{"ShowThrowThingToClientRpc", id::ShowThrowThingToClientRpc, "iibvbi", Filter::Sender, 5, 0, "",
            [](OnlineWupingData&, OnlineWupingManager& manager, const Args& args) {
                const std::optional<ThrowType> type = ThrowFrom(args.Int(0));
                if (!type || args.Int(1) < 0) return false;
                manager.ShowThrowThingToClient(*type, args.Int(1), args.Bool(2), args.Vector(3), args.Bool(4));
                return true;
            }},

        // Soil plots.
        Row{"LoadPlantToClientRpc", id::LoadPlantToClientRpc, "tti", Filter::Sender, 2, 0, "",
            [](OnlineWupingData&, OnlineWupingManager& manager, const Args& args) {
                manager.ChangeNituPlant(args.Text(0), args.Text(1));
                return true;
            }},
        Row{"ChangeNituStatusServerRpc", id::ChangeNituStatusServerRpc, "tti", Filter::Host, 2,
            id::ChangePlantStatusToClientRpc, "012"},
        Row{"ChangePlantStatusToClientRpc", id::ChangePlantStatusToClientRpc, "tti", Filter::Sender, 2, 0, "",
            [](OnlineWupingData&, OnlineWupingManager& manager, const Args& args) {
                manager.ChangePlantStatus(args.Text(0), args.Text(1));
                return true;
            }},

        // Buildings and placed things.
        Row{"CreateYingdiServerRpc", id::CreateYingdiServerRpc, "tti", Filter::Host, 2, id::CreateYingdiObjToClientRpc,
            "012"},
        Row{"CreateYingdiObjToClientRpc", id::CreateYingdiObjToClientRpc, "tti", Filter::Sender, 2, 0, "",
            [](OnlineWupingData&, OnlineWupingManager& manager, const Args& args) {
                manager.CreateYingdiObj(args.Text(0), args.Text(1));
                return true;
            }},
        Row{"DestroyYingdiServerRpc", id::DestroyYingdiServerRpc, "ti", Filter::Host, 1, id::DestroyYingdiToClientRpc,
            "01"},
        Row{"DestroyYingdiToClientRpc", id::DestroyYingdiToClientRpc, "ti", Filter::Sender, 1, 0, "",
            [](OnlineWupingData&, OnlineWupingManager& manager, const Args& args) {
                manager.DestroyYingdiToClient(args.Text(0));
                return true;
            }},
        Row{"ChangeYingdiStoreThingsServerRpc", id::ChangeYingdiStoreThingsServerRpc, "tti", Filter::Host, 2,
            id::ChangeYingdiStoreThingsClientRpc, "012"},
        Row{"ChangeYingdiStoreThingsClientRpc", id::ChangeYingdiStoreThingsClientRpc, "tti", Filter::Sender, 2, 0,
            nullptr,
            [](OnlineWupingData&, OnlineWupingManager& manager, const Args& args) {
                manager.ChangeYingdiThingsToClient(args.Text(0), args.Text(1));
                return true;
            }},

        // Floor things and the grid's changes.
        Row{"FloorThingPutToServerRpc", id::FloorThingPutToServerRpc, "tfvfi", Filter::Host, 4,
            id::FloorThingPutToClientRpc, "01234"},
        Row{"FloorThingPutToClientRpc", id::FloorThingPutToClientRpc, "tfvfi", Filter::Sender, 4, 0, "",
            [](OnlineWupingData&, OnlineWupingManager& manager, const Args& args) {
                if (PlaceManager::instance) {
                    PlaceManager::instance->MoveOnlineFloorDataToClient(args.Text(0), args.Float(1), args.Vector(2),
                                                                        args.Float(3),
                                                                        manager.GetBaseWupiByTag(args.Text(0)));
                }
                return true;
            }},
        Row{"FloorThingRemoveToServerRpc", id::FloorThingRemoveToServerRpc, "tvi", Filter::Host, 2,
            id::FloorThingRemoveToClientRpc, "012"},
        Row{"FloorThingRemoveToClientRpc", id::FloorThingRemoveToClientRpc, "tvi", Filter::Sender, 2, 0, "",
            [](OnlineWupingData&, OnlineWupingManager& manager, const Args& args) {
                if (PlaceManager::instance) PlaceManager::instance->RemoveFloorMoveData(args.Text(0), args.Vector(1));
                manager.SetFloorThingHideOnlineToClient(args.Text(0));
                return true;
            }},
        // The host passes the status on behind the two days.
        Row{"WupingChangeObjectToServerRpc", id::WupingChangeObjectToServerRpc, "tfiiii", Filter::Host, 5,
            id::LoadCaijiObjsToClientRpc, "013425"},
        Row{"LoadCaijiObjsToClientRpc", id::LoadCaijiObjsToClientRpc, "tfiiii", Filter::Sender, 5, 0, "",
            [](OnlineWupingData&, OnlineWupingManager& manager, const Args& args) {
                if (PlaceManager::instance) {
                    PlaceManager::instance->AddChangeObjectsToPlayer2(args.Text(0), {.wpType = args.Float(1),
                                                                                     .beChangeDay = args.Int(2),
                                                                                     .beRelifeNextDay = args.Int(3),
                                                                                     .status = args.Int(4)});
                }
                manager.SetEndCaijiOnlineToClient(args.Text(0));
                return true;
            }},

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
            WireWriter out;
            out.Text(tag);
            out.Text(ToJson(*record));
            out.PackedInt(self);
            send(id::CreateYingdiObjToClientRpc, out);
        }
    }
    if (PeoplePlayer::instance && PeoplePlayer::instance->Water().IsOnBoat()) {
        if (const engine::Ref<BoatWupi> boat = PeoplePlayer::instance->Water().Boat()) {
            const engine::Vec3 at = boat->Position();
            WireWriter out;
            out.Text(boat->nameTag);
            out.Text("StartMoveBoat|" + engine::FormatFloat(at.x) + "," + engine::FormatFloat(at.z));
            out.PackedInt(self);
            send(id::ChangeYingdiStoreThingsClientRpc, out);
        }
    }
    if (PlantsManager::instance) {
        for (const engine::Ref<NituWupi>& plot : PlantsManager::instance->nituWupis) {
            if (!plot || !plot->HasChangeNitu()) continue;
            WireWriter out;
            out.Text(plot->nameTag);
            out.Text(ToJson(plot->GetPlacePlantParam()));
            out.PackedInt(self);
            send(id::LoadPlantToClientRpc, out);
        }
    }
    if (OnlineWupingManager::instance) {
        for (const auto& [tag, status] : OnlineWupingManager::instance->mainClientAnimals) {
            if (!status) {
                messages::Broadcast(*this, wuping_messages::AnimalRegisteredHidden{tag, self});
                continue;
            }
            messages::Broadcast(*this, wuping_messages::AnimalRegistered{.nameTag = tag,
                                                                         .currentPos = status->currentPos,
                                                                         .targetPos = status->targetPos,
                                                                         .status = static_cast<int>(status->status),
                                                                         .onlineType = self});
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

void OnlineWupingData::PickUpToServerRpc(int type, int id, int onlineType) {
    Ask(id::PickUpToServerRpc, type, id, onlineType);
}
void OnlineWupingData::ShowThrowBrokenToServerRpc(int type, float x, float z, int onlineType) {
    Ask(id::ShowThrowBrokenToServerRpc, type, x, z, onlineType);
}
void OnlineWupingData::ShowThrowThingToServerRpc(int type, int id, bool isRight, engine::Vec3 pos, bool intoWater,
                                                 int onlineType) {
    Ask(id::ShowThrowThingToServerRpc, type, id, isRight, pos, intoWater, onlineType);
}
void OnlineWupingData::ChangeNituStatusServerRpc(std::string_view nameTag, std::string_view dataJson, int onlineType) {
    Ask(id::ChangeNituStatusServerRpc, nameTag, dataJson, onlineType);
}
void OnlineWupingData::CreateYingdiServerRpc(std::string_view nameTag, std::string_view dataJson, int onlineType) {
    Ask(id::CreateYingdiServerRpc, nameTag, dataJson, onlineType);
}
void OnlineWupingData::DestroyYingdiServerRpc(std::string_view nameTag, int onlineType) {
    Ask(id::DestroyYingdiServerRpc, nameTag, onlineType);
}
void OnlineWupingData::ChangeYingdiStoreThingsServerRpc(std::string_view nameTag, std::string_view dataStr,
                                                        int onlineType) {
    Ask(id::ChangeYingdiStoreThingsServerRpc, nameTag, dataStr, onlineType);
}
void OnlineWupingData::FloorThingPutToServerRpc(std::string_view nameTag, float wpType, engine::Vec3 pos, float scale,
                                                int onlineType) {
    Ask(id::FloorThingPutToServerRpc, nameTag, wpType, pos, scale, onlineType);
}
void OnlineWupingData::FloorThingRemoveToServerRpc(std::string_view nameTag, engine::Vec3 pos, int onlineType) {
    Ask(id::FloorThingRemoveToServerRpc, nameTag, pos, onlineType);
}
void OnlineWupingData::WupingChangeObjectToServerRpc(std::string_view nameTag, float type, int status, int beChangeDay,
                                                     int beRelifeDay, int onlineType) {
    Ask(id::WupingChangeObjectToServerRpc, nameTag, type, status, beChangeDay, beRelifeDay, onlineType);
}
void OnlineWupingData::WantLoadServerWupingDataServerRpc() {
    Ask(id::WantLoadServerWupingDataServerRpc);
}
