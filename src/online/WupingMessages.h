#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameEnums.h"
#include "online/Messages.h"
#include "online/OnlineAnimalStatus.h"
#include "player/throwing/ThrowType.h"

class OnlineWupingData;

/// What the world's object carries: the locks on world objects and animals, the animals, thrown things, soil plots,
/// buildings, floor things, changed objects and the world that a second player is handed when he joins. Each request
/// is sent through OnlineWupingData::Announce; the host's and the receiving parts are in online/OnlineWupingData.cpp.
/// A request that carries an `onlineType` names the side where it began, and a partner speaks for himself only.
namespace wuping_messages {

using engine::net::WireFields;
using Part = OnlineWupingData;
/// A text may be missing on the wire; it then reads as an empty one.
using Text = std::optional<std::string>;

/// Tags, records and commands of any length that the wire carries.
inline constexpr std::size_t kAnyText = 3 * engine::net::WireReader::kMaxTextUnits;

inline std::string_view View(const Text& text) {
    return text ? std::string_view(*text) : std::string_view();
}

/// Whether the host takes a request that names this side: its own, or the partner's of himself.
bool ItsOwnSide(int onlineType, const CallContext& context);

// Locks. The host grants a free tag to the first that asks, and answers him alone; a taken tag gets no answer.

/// The answer, with the tag that was granted.
template <const char* Broadcast>
struct Granted {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = Broadcast;
    static constexpr Heeds heeds = Heeds::Asker;
    int onlineType = 0;
    Text tag;
    void Bind(WireFields& field) { field(onlineType), field(tag, kAnyText); }
    void Apply(Part&) const;
};
inline constexpr char kAnimalGranted[] = "DoingSyncCaijiAITagClientRpc",
                      kObjectGranted[] = "DoingSyncCaijiTagClientRpc";
using AnimalLockGranted = Granted<kAnimalGranted>;
using ObjectLockGranted = Granted<kObjectGranted>;

/// The answer to a build's lock, which carries no tag.
struct BuildLockGranted {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "DoingSyncBuildTagClientRpc";
    static constexpr Heeds heeds = Heeds::Asker;
    int onlineType = 0;
    void Bind(WireFields& field) { field(onlineType); }
    void Apply(Part&) const;
};

/// Asks for the tag's lock, answered with `Answer`; or, with none, releases it, whoever holds it.
template <const char* Request, class Answer>
struct Lock {
    static constexpr const char* request = Request;
    static constexpr const char* broadcast = nullptr;
    Text tag;
    int onlineType = 0;
    void Bind(WireFields& field) { field(tag, kAnyText), field(onlineType); }
    bool OnHost(Part& part, const CallContext& context) const;
};
inline constexpr char kBuildLock[] = "SetSyncBuildTagServerRpc", kAnimalLock[] = "SetSyncCaijiAITagServerRpc";
inline constexpr char kObjectLock[] = "SetSyncCaijiTagServerRpc", kUnlock[] = "RemoveSyncCaijiTagServerRpc";
using BuildLock = Lock<kBuildLock, BuildLockGranted>;
using AnimalLock = Lock<kAnimalLock, AnimalLockGranted>;
using ObjectLock = Lock<kObjectLock, ObjectLockGranted>;
using Unlock = Lock<kUnlock, void>;

/// A change to the thing of the tag, passed on as it is and applied by the side where it did not begin.
template <const char* Request, const char* Broadcast>
struct OfTag {
    static constexpr const char* request = Request;
    static constexpr const char* broadcast = Broadcast;
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text nameTag;
    int onlineType = 0;
    void Bind(WireFields& field) { field(nameTag, kAnyText), field(onlineType); }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

/// The same with a text: a record in JSON, or a command.
template <const char* Request, const char* Broadcast>
struct OfTagWithText {
    static constexpr const char* request = Request;
    static constexpr const char* broadcast = Broadcast;
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text nameTag, data;
    int onlineType = 0;
    void Bind(WireFields& field) { field(nameTag, kAnyText), field(data, kAnyText), field(onlineType); }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

// Animals, by the tags of their homes.

/// A hit on an animal that the other side drives.
struct AnimalHurt {
    static constexpr const char* request = "SetAnimalHurtServerRpc";
    static constexpr const char* broadcast = "SetAnimalHurtToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text nameTag;
    int hurt = 0;
    engine::Vec3 hurtPoint{0};
    int onlineType = 0;
    void Bind(WireFields& field) { field(nameTag, kAnyText), field(hurt), field(hurtPoint), field(onlineType); }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

/// The second player frightens one of the host's animals; nothing else that he names is done.
struct AnimalAction {
    static constexpr const char* request = "SetAnimalActionServerRpc";
    static constexpr const char* broadcast = nullptr;
    Text nameTag, acName;
    void Bind(WireFields& field) { field(nameTag, kAnyText), field(acName, kAnyText); }
    bool OnHost(Part&, const CallContext&) const;
};

/// Where an animal is and goes, as the side that drives it sees it; the status is an AnimalStatus's number.
struct Moving {
    engine::Vec3 currentPos{0}, targetPos{0};
    int status = 0;
    void Bind(WireFields& field) {
        field(currentPos), field(targetPos);
        field(status, static_cast<int>(AnimalStatus::Unaware), static_cast<int>(AnimalStatus::GaveUp));
    }
    static Moving Of(const OnlineAnimalStatus& status) {
        return {status.currentPos, status.targetPos, static_cast<int>(status.status)};
    }
    OnlineAnimalStatus Status(int control) const {
        return {currentPos, targetPos, static_cast<AnimalStatus>(status), control};
    }
};

/// A raider on a camp, which the second player makes with a home of its kind at `pos`.
struct AnimalRaid {
    static constexpr const char* request = "RegisterAnimalAttackHomeServerRpc";
    static constexpr const char* broadcast = "RegisterAnimalAttackHomeToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text nameTag;
    Moving moving;
    int onlineType = 0;
    Animals anim{};
    engine::Vec3 pos{0};
    void Bind(WireFields& field) {
        field(nameTag, kAnyText), field.Spread(moving), field(onlineType), field(anim), field(pos);
    }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

/// An animal's status as the side that drives it sends it; `WithControl` where it also names the side that drives it,
/// which is otherwise the sender.
template <const char* Request, const char* Broadcast, bool WithControl>
struct StatusOf {
    static constexpr const char* request = Request;
    static constexpr const char* broadcast = Broadcast;
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text nameTag;
    Moving moving;
    int onlineType = 0, control = 0;
    void Bind(WireFields& field) {
        field(nameTag, kAnyText), field.Spread(moving), field(onlineType);
        if constexpr (WithControl) field(control);
    }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};
inline constexpr char kMove[] = "MoveAnimalServerRpc", kMoved[] = "MoveAnimalToClientRpc";
inline constexpr char kRegister[] = "RegisterAnimalServerRpc", kRegistered[] = "RegisterAnimalToClientRpc";
using AnimalMove = StatusOf<kMove, kMoved, true>;
/// The tag enters the animals of the side that sent it, with its status.
using AnimalRegistered = StatusOf<kRegister, kRegistered, false>;

inline constexpr char kHide[] = "MoveAnimalDestroyServerRpc", kHidden[] = "MoveAnimalDestroyToClientRpc";
inline constexpr char kRemove[] = "RemoveAnimalServerRpc", kRemoved[] = "RemoveAnimalToClientRpc";
inline constexpr char kRegisterHidden[] = "RegisterAnimalBeHiddenServerRpc";
inline constexpr char kRegisteredHidden[] = "RegisterAnimalBeHiddenToClientRpc";
/// The animal hides: it has no status.
using AnimalHides = OfTag<kHide, kHidden>;
/// The tag leaves the animals of the side that sent it.
using AnimalRemoved = OfTag<kRemove, kRemoved>;
/// The tag enters the animals of the side that sent it, hidden.
using AnimalRegisteredHidden = OfTag<kRegisterHidden, kRegisteredHidden>;

// Thrown things, by a ThrowType's number and the thrower's slot of them.

inline void ThrowTypeField(WireFields& field, int& type) {
    field(type, static_cast<int>(ThrowType::Stone), static_cast<int>(ThrowType::Arrow));
}
inline constexpr int kMaxSlot = std::numeric_limits<int>::max();

/// A thing that landed is picked up.
struct PickUp {
    static constexpr const char* request = "PickUpToServerRpc";
    static constexpr const char* broadcast = "PickUpToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    int type = 0, id = 0, onlineType = 0;
    void Bind(WireFields& field) { ThrowTypeField(field, type), field(id, 0, kMaxSlot), field(onlineType); }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

/// What remains of a thing that broke where it landed.
struct ThrowBroken {
    static constexpr const char* request = "ShowThrowBrokenToServerRpc";
    static constexpr const char* broadcast = "ShowThrowBrokenToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    int type = 0;
    float x = 0, z = 0;
    int onlineType = 0;
    void Bind(WireFields& field) { ThrowTypeField(field, type), field(x), field(z), field(onlineType); }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

/// A thrown thing lies where it landed.
struct ThrowLanded {
    static constexpr const char* request = "ShowThrowThingToServerRpc";
    static constexpr const char* broadcast = "ShowThrowThingToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    int type = 0, id = 0;
    bool isRight = false;
    engine::Vec3 pos{0};
    bool intoWater = false;
    int onlineType = 0;
    void Bind(WireFields& field) {
        ThrowTypeField(field, type), field(id, 0, kMaxSlot), field(isRight), field(pos), field(intoWater),
            field(onlineType);
    }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

// Soil plots, by a plant record in JSON, and camps and other buildings (yingdi).

inline constexpr char kPlantLoaded[] = "LoadPlantToClientRpc";
inline constexpr char kChangePlant[] = "ChangeNituStatusServerRpc", kPlantChanged[] = "ChangePlantStatusToClientRpc";
inline constexpr char kCreate[] = "CreateYingdiServerRpc", kCreated[] = "CreateYingdiObjToClientRpc";
inline constexpr char kDestroy[] = "DestroyYingdiServerRpc", kDestroyed[] = "DestroyYingdiToClientRpc";
inline constexpr char kChangeThings[] = "ChangeYingdiStoreThingsServerRpc";
inline constexpr char kThingsChanged[] = "ChangeYingdiStoreThingsClientRpc";
/// A plot as the host's join snapshot hands it over.
using PlantLoaded = OfTagWithText<nullptr, kPlantLoaded>;
using PlantChanged = OfTagWithText<kChangePlant, kPlantChanged>;
/// A building, from its saved record.
using YingdiCreated = OfTagWithText<kCreate, kCreated>;
using YingdiDestroyed = OfTag<kDestroy, kDestroyed>;
/// A command that the building carries out: its store, its fire, a boat's voyage.
using YingdiThingsChanged = OfTagWithText<kChangeThings, kThingsChanged>;

// Floor things and the level's grid.

/// A floor thing put down at a new place.
struct FloorThingPut {
    static constexpr const char* request = "FloorThingPutToServerRpc";
    static constexpr const char* broadcast = "FloorThingPutToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text nameTag;
    float wpType = 0, scale = 0;
    engine::Vec3 pos{0};
    int onlineType = 0;
    void Bind(WireFields& field) {
        field(nameTag, kAnyText), field(wpType), field(pos), field(scale), field(onlineType);
    }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

/// A floor thing taken away from where it lay.
struct FloorThingRemoved {
    static constexpr const char* request = "FloorThingRemoveToServerRpc";
    static constexpr const char* broadcast = "FloorThingRemoveToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text nameTag;
    engine::Vec3 pos{0};
    int onlineType = 0;
    void Bind(WireFields& field) { field(nameTag, kAnyText), field(pos), field(onlineType); }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

/// A world object gathered or changed; the host passes it on as ObjectChangeLoaded, the status behind the days.
struct ObjectChanged {
    static constexpr const char* request = "WupingChangeObjectToServerRpc";
    static constexpr const char* broadcast = nullptr;
    Text nameTag;
    float type = 0;
    int status = 0, beChangeDay = 0, beRelifeDay = 0, onlineType = 0;
    void Bind(WireFields& field) {
        field(nameTag, kAnyText), field(type), field(status), field(beChangeDay), field(beRelifeDay), field(onlineType);
    }
    bool OnHost(Part& part, const CallContext& context) const;
};

struct ObjectChangeLoaded {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "LoadCaijiObjsToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text key;
    float wpType = 0;
    int beChangeDay = 0, beRelifeNextDay = 0, status = 0, onlineType = 0;
    void Bind(WireFields& field) {
        field(key, kAnyText), field(wpType), field(beChangeDay), field(beRelifeNextDay), field(status),
            field(onlineType);
    }
    void Apply(Part&) const;
};

// The join snapshot, which the host hands to a second player when he asks: its grid, its changes, buildings, plots and
// animals in that order, then WorldSent.

/// One entry of the host's grid in the cell (x, y). The template that comes with it is not used: the second player
/// takes the one of the kind in his own game.
struct GridEntry {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "LoadWupingDataToClientRpc";
    static constexpr Heeds heeds = Heeds::SecondPlayer;
    int x = 0, y = 0;
    Text wpTag;
    float wpType = 0;
    Text prefabName;
    engine::Vec3 pos{0};
    float scale = 0;
    int status = 0;
    void Bind(WireFields& field) {
        field(x), field(y), field(wpTag, kAnyText), field(wpType), field(prefabName, kAnyText), field(pos),
            field(scale), field(status);
    }
    void Apply(Part&) const;
};

/// One of the host's changed objects that are not saved yet.
struct ChangeEntry {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "LoadChangeObjsToClientRpc";
    static constexpr Heeds heeds = Heeds::SecondPlayer;
    Text key;
    float wpType = 0;
    int beChangeDay = 0, beRelifeNextDay = 0;
    engine::Vec3 newPos{0};
    int status = 0;
    void Bind(WireFields& field) {
        field(key, kAnyText), field(wpType), field(beChangeDay), field(beRelifeNextDay), field(newPos), field(status);
    }
    void Apply(Part&) const;
};

struct WorldSent {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "FinishWupingDataToClientRpc";
    static constexpr Heeds heeds = Heeds::SecondPlayer;
    void Bind(WireFields&) {}
    void Apply(Part&) const;
};

/// The second player asks for the snapshot once his level has started; it is sent once.
struct WantWorld {
    static constexpr const char* request = "WantLoadServerWupingDataServerRpc";
    static constexpr const char* broadcast = nullptr;
    void Bind(WireFields&) {}
    bool OnHost(Part& part, const CallContext&) const;
};

using All =
    messages::List<BuildLock, BuildLockGranted, AnimalLock, AnimalLockGranted, ObjectLock, ObjectLockGranted, Unlock,
                   AnimalHurt, AnimalAction, AnimalHides, AnimalMove, AnimalRemoved, AnimalRaid, AnimalRegistered,
                   AnimalRegisteredHidden, PickUp, ThrowBroken, ThrowLanded, PlantLoaded, PlantChanged, YingdiCreated,
                   YingdiDestroyed, YingdiThingsChanged, FloorThingPut, FloorThingRemoved, ObjectChanged,
                   ObjectChangeLoaded, WantWorld, GridEntry, ChangeEntry, WorldSent>;

}  // namespace wuping_messages
