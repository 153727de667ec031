#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GameEnums.h"
#include "online/Messages.h"
#include "online/OnlineAnimalStatus.h"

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

struct BuildLock {
    static constexpr const char* request = "SetSyncBuildTagServerRpc";
    static constexpr const char* broadcast = nullptr;
    Text tag;
    int onlineType = 0;
    void Bind(WireFields& field) { field(tag, kAnyText), field(onlineType); }
    bool OnHost(Part& part, const CallContext& context) const;
};

struct BuildLockGranted {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "DoingSyncBuildTagClientRpc";
    static constexpr Heeds heeds = Heeds::Asker;
    int onlineType = 0;
    void Bind(WireFields& field) { field(onlineType); }
    void Apply(Part&) const;
};

struct AnimalLock {
    static constexpr const char* request = "SetSyncCaijiAITagServerRpc";
    static constexpr const char* broadcast = nullptr;
    Text tag;
    int onlineType = 0;
    void Bind(WireFields& field) { field(tag, kAnyText), field(onlineType); }
    bool OnHost(Part& part, const CallContext& context) const;
};

struct AnimalLockGranted {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "DoingSyncCaijiAITagClientRpc";
    static constexpr Heeds heeds = Heeds::Asker;
    int onlineType = 0;
    Text tag;
    void Bind(WireFields& field) { field(onlineType), field(tag, kAnyText); }
    void Apply(Part&) const;
};

struct ObjectLock {
    static constexpr const char* request = "SetSyncCaijiTagServerRpc";
    static constexpr const char* broadcast = nullptr;
    Text tag;
    int onlineType = 0;
    void Bind(WireFields& field) { field(tag, kAnyText), field(onlineType); }
    bool OnHost(Part& part, const CallContext& context) const;
};

struct ObjectLockGranted {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "DoingSyncCaijiTagClientRpc";
    static constexpr Heeds heeds = Heeds::Asker;
    int onlineType = 0;
    Text tag;
    void Bind(WireFields& field) { field(onlineType), field(tag, kAnyText); }
    void Apply(Part&) const;
};

/// Any side's release frees the tag, whoever holds it.
struct Unlock {
    static constexpr const char* request = "RemoveSyncCaijiTagServerRpc";
    static constexpr const char* broadcast = nullptr;
    Text tag;
    int onlineType = 0;
    void Bind(WireFields& field) { field(tag, kAnyText), field(onlineType); }
    bool OnHost(Part& part, const CallContext& context) const;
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

struct AnimalHides {
    static constexpr const char* request = "MoveAnimalDestroyServerRpc";
    static constexpr const char* broadcast = "MoveAnimalDestroyToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text nameTag;
    int onlineType = 0;
    void Bind(WireFields& field) { field(nameTag, kAnyText), field(onlineType); }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

/// An animal's status, in an AnimalStatus's number.
inline void BindStatus(WireFields& field, engine::Vec3& currentPos, engine::Vec3& targetPos, int& status) {
    field(currentPos), field(targetPos);
    field(status, static_cast<int>(AnimalStatus::Unaware), static_cast<int>(AnimalStatus::GaveUp));
}

struct AnimalMove {
    static constexpr const char* request = "MoveAnimalServerRpc";
    static constexpr const char* broadcast = "MoveAnimalToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text nameTag;
    engine::Vec3 currentPos{0}, targetPos{0};
    int status = 0, onlineType = 0, control = 0;
    void Bind(WireFields& field) {
        field(nameTag, kAnyText), BindStatus(field, currentPos, targetPos, status), field(onlineType), field(control);
    }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

/// The tag leaves the animals of the side that sent it.
struct AnimalRemoved {
    static constexpr const char* request = "RemoveAnimalServerRpc";
    static constexpr const char* broadcast = "RemoveAnimalToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text nameTag;
    int onlineType = 0;
    void Bind(WireFields& field) { field(nameTag, kAnyText), field(onlineType); }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

/// A raider on a camp, which the second player makes with a home of its kind at `pos`.
struct AnimalRaid {
    static constexpr const char* request = "RegisterAnimalAttackHomeServerRpc";
    static constexpr const char* broadcast = "RegisterAnimalAttackHomeToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text nameTag;
    engine::Vec3 currentPos{0}, targetPos{0};
    int status = 0, onlineType = 0;
    Animals anim{};
    engine::Vec3 pos{0};
    void Bind(WireFields& field) {
        field(nameTag, kAnyText), BindStatus(field, currentPos, targetPos, status), field(onlineType), field(anim),
            field(pos);
    }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

/// The tag enters the animals of the side that sent it, with its status.
struct AnimalRegistered {
    static constexpr const char* request = "RegisterAnimalServerRpc";
    static constexpr const char* broadcast = "RegisterAnimalToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text nameTag;
    engine::Vec3 currentPos{0}, targetPos{0};
    int status = 0, onlineType = 0;
    void Bind(WireFields& field) {
        field(nameTag, kAnyText), BindStatus(field, currentPos, targetPos, status), field(onlineType);
    }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

/// The same, for an animal that is hidden.
struct AnimalRegisteredHidden {
    static constexpr const char* request = "RegisterAnimalBeHiddenServerRpc";
    static constexpr const char* broadcast = "RegisterAnimalBeHiddenToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    Text nameTag;
    int onlineType = 0;
    void Bind(WireFields& field) { field(nameTag, kAnyText), field(onlineType); }
    bool OnHost(Part&, const CallContext& context) const { return ItsOwnSide(onlineType, context); }
    void Apply(Part&) const;
};

using All = messages::List<BuildLock, BuildLockGranted, AnimalLock, AnimalLockGranted, ObjectLock, ObjectLockGranted,
                           Unlock, AnimalHurt, AnimalAction, AnimalHides, AnimalMove, AnimalRemoved, AnimalRaid,
                           AnimalRegistered, AnimalRegisteredHidden>;

}  // namespace wuping_messages
