#pragma once

#include <optional>
#include <string>

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "core/records/OnlinePlayer2Info.h"
#include "online/Messages.h"

class OnlineOtherData;

/// What the whole game's object carries: the heartbeat, the day and the weather, commands, talk, the second
/// player's kept character and revival, and the search for a thing on the host's map. Each is sent through
/// OnlineOtherData::Announce; the host's and the receiving parts are in online/OnlineOtherData.cpp.
namespace other_messages {

using engine::net::WireFields;
using Part = OnlineOtherData;

/// The longest command or answer that a game sends: the names of the table, and "SecretWater:" with a stage.
inline constexpr std::size_t kMaxCommand = 64;

/// The host beats once a second; the second player pauses when it stops.
struct Time {
    static constexpr const char* request = "TimeServerRpc";
    static constexpr const char* broadcast = "GetTimeClientRpc";
    static constexpr Heeds heeds = Heeds::SecondPlayer;
    static constexpr bool onTheClock = true;
    void Bind(WireFields&) {}
    bool OnHost(Part&, const CallContext& context) const;
    void Apply(Part&) const;
};

/// The second player asks once for the day and the weather; the host answers with DayNumWeather.
struct WantDayNumWeather {
    static constexpr const char* request = "WantLoadDayNumWeatherServerRpc";
    static constexpr const char* broadcast = nullptr;
    void Bind(WireFields&) {}
    bool OnHost(Part& part, const CallContext&) const;
};

struct DayNumWeather {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "SendDayNumWeatherToClientRpc";
    static constexpr Heeds heeds = Heeds::SecondPlayer;
    static constexpr bool onTheClock = true;
    int dayNum = 0;
    int dayType = 0;  ///< A DayPhase.
    float dayTime = 0, level = 0, nextLevel = 0, weatherTime = 0;
    void Bind(WireFields& field);
    void Apply(Part&) const;
};

/// The second player raises one stage of the host's lines: the turtle that his trap caught on level 1.
struct HideTaskPlayer2 {
    static constexpr const char* request = "HideTaskPlayer2ToServerRpc";
    static constexpr const char* broadcast = nullptr;
    HideTask task{};
    int end = 0;
    void Bind(WireFields& field) { field(task), field(end); }
    bool OnHost(Part&, const CallContext&) const;
};

/// The second player asks the host a question; the answer is MainTo.
struct Player2ToMainCommand {
    static constexpr const char* request = "Player2ToMainCommandServerRpc";
    static constexpr const char* broadcast = nullptr;
    std::string command;
    void Bind(WireFields& field) { field(command, kMaxCommand); }
    bool OnHost(Part& part, const CallContext&) const;
};

struct MainTo {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "MainToClientRpc";
    static constexpr Heeds heeds = Heeds::SecondPlayer;
    std::string command, result;
    void Bind(WireFields& field) { field(command, kMaxCommand), field(result, kMaxCommand); }
    void Apply(Part&) const;
};

/// A command to both games, in the name of the side that gave it.
struct Command {
    static constexpr const char* request = "MainToPlayer2CommandServerRpc";
    static constexpr const char* broadcast = "Player2UpdateDataClientRpc";
    static constexpr Heeds heeds = Heeds::Both;
    static constexpr bool onTheClock = true;
    std::string command;
    int onlineType = 0;
    void Bind(WireFields& field) { field(command, kMaxCommand), field(onlineType); }
    bool OnHost(Part&, const CallContext& context) const;
    void Apply(Part& part) const;
};

/// The second player's character, which the host keeps for his next visit.
struct SavePlayer2Data {
    static constexpr const char* request = "SavePlayer2DataServerRpc";
    static constexpr const char* broadcast = nullptr;
    static constexpr bool onTheClock = true;
    int uid = 0, roleType = 0;
    std::optional<std::string> clo, tool, wuping, health;
    engine::Vec3 position{0};
    void Bind(WireFields& field);
    bool OnHost(Part&, const CallContext& context) const;
};

/// The host revives the second player, or shares with him the cost of a skipped night.
struct HelpPlayer2Relife {
    static constexpr const char* request = "HelpPlayer2RelifeServerRpc";
    static constexpr const char* broadcast = "GetHelpPlayer2ClientRpc";
    static constexpr Heeds heeds = Heeds::SecondPlayer;
    float shiwu = 0, water = 0, health = 0;
    bool relife = false;
    void Bind(WireFields& field) { field(shiwu), field(water), field(health), field(relife); }
    bool OnHost(Part&, const CallContext& context) const;
    void Apply(Part&) const;
};

/// A phrase said by a head: the host's protagonist, or one of the second player's roles.
struct Talk {
    static constexpr const char* request = "OnlineTalkServerRpc";
    static constexpr const char* broadcast = "OnlineTalkClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    int order = 0, head = 0, onlineType = 0;
    void Bind(WireFields& field);
    bool OnHost(Part&, const CallContext& context) const;
    void Apply(Part&) const;
};

/// The second player looks for a kind of thing near him on the host's map; the answer is FoundWuping for each one,
/// or NoWuping.
struct LookWhereWuping {
    static constexpr const char* request = "LookWhereWupingServerRpc";
    static constexpr const char* broadcast = nullptr;
    Wuping wp{};
    engine::Vec3 position{0};
    void Bind(WireFields& field) { field(wp), field(position); }
    bool OnHost(Part& part, const CallContext& context) const;
};

struct FoundWuping {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "ShowWupingForPlayer2ClientRpc";
    static constexpr Heeds heeds = Heeds::SecondPlayer;
    std::string key;
    engine::Vec3 position{0};
    Wuping wp{};
    void Bind(WireFields& field) { field(key, kMaxCommand), field(position), field(wp); }
    void Apply(Part&) const;
};

struct NoWuping {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "ShowNoWupingForPlayer2ClientRpc";
    static constexpr Heeds heeds = Heeds::SecondPlayer;
    void Bind(WireFields&) {}
    void Apply(Part&) const;
};

using All = messages::List<Time, WantDayNumWeather, DayNumWeather, HideTaskPlayer2, Player2ToMainCommand, MainTo,
                           Command, SavePlayer2Data, HelpPlayer2Relife, Talk, LookWhereWuping, FoundWuping, NoWuping>;

}  // namespace other_messages
