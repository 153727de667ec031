// Two games that play together, each under its own driver: one hosts and the other joins. They pass the help code
// through a folder that both are given, as players pass it through a chat.

#include <cstdlib>
#include <fstream>

#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "engine/Strings.h"
#include "online/OnlineBoardManager.h"
#include "online/OnlineConnectManager.h"
#include "online/OnlineNetwork.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"

namespace drive {
namespace {

constexpr float kServerSeconds = 20;

std::filesystem::path Exchange(std::string_view name) {
    const char* folder = std::getenv("VELUNDER_PLAY_EXCHANGE");
    if (!folder || !*folder) throw Failure("no exchange folder is given (VELUNDER_PLAY_EXCHANGE)");
    if (name.find('/') != name.npos || name.starts_with('.')) throw Failure("a note's name is one plain word");
    return std::filesystem::path(folder) / name;
}

/// `tell NAME VALUE`: writes a value where the other game's driver hears it.
void Tell(Driver&, Words& words) {
    const std::filesystem::path file = Exchange(words.Text());
    const std::optional<std::string> value = Vocabulary::Get().Read(words);
    if (!value) throw Failure("nothing has that component");
    const std::filesystem::path part = file.string() + ".part";
    std::ofstream(part) << *value;
    std::filesystem::rename(part, file);
}

/// What the other game told, once it has; real seconds, since the other game runs at its own pace.
std::string Hear(Driver& driver, std::string_view name, float seconds) {
    const std::filesystem::path file = Exchange(name);
    if (!driver.WaitUntil([&] { return std::filesystem::exists(file); }, seconds)) {
        throw Failure("the other game told nothing of " + std::string(name));
    }
    std::ifstream stream(file);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

/// `hear NAME [within SECONDS]`: waits until the other game has told it.
void HearCommand(Driver& driver, Words& words) {
    const std::string name = words.Text();
    const float seconds = words.Accept("within") ? words.Number() : 120;
    Hear(driver, name, seconds);
}

/// `host lan|relay`: opens the running level to a partner on the host board, and waits for the help code.
void Host(Driver& driver, Words& words) {
    const std::string way = words.Text();
    if (way != "lan" && way != "relay") throw Failure("a game is hosted on the lan or through the relay");
    OnlineBoardManager& board = *OnlineBoardManager::instance;
    // As from a signal fire beside him: the partner arrives where he stands.
    board.OpenOnlineBoard(PeoplePlayer::instance->Position(), {});
    if (!driver.WaitUntil([&] { return !board.posting; }, kServerSeconds)) throw Failure("the server does not answer");
    // Then by the board's own buttons, as the player chooses.
    driver.Run(way == "lan" ? "tap LocalBtn" : "tap InternetBtn");
    driver.Run("tap CreateBtn");
    if (!driver.WaitUntil([&] { return board.onlineCode || (!board.posting && board.relayCheckTime <= 0); },
                          kServerSeconds) ||
        !board.onlineCode) {
        throw Failure("the game was not registered");
    }
}

/// `join NAME`: looks up the help code that the other game told under that name, and connects.
void Join(Driver& driver, Words& words) {
    const std::string code(engine::Trim(Hear(driver, words.Text(), 120)));
    OnlineConnectManager& board = *OnlineConnectManager::instance;
    board.SubmitCode(code);
    if (!driver.WaitUntil([&] { return !board.posting; }, kServerSeconds) || !board.onlineInfo) {
        throw Failure("no game has the help code " + code + ": " + board.tip);
    }
    board.GotoOnline();
}

}  // namespace

void AddOnlineCommands(Vocabulary& vocabulary) {
    vocabulary.commands.insert({{"tell", Tell}, {"hear", HearCommand}, {"host", Host}, {"join", Join}});
    vocabulary.setUps["tickets"] = [](Driver&, Words& words) { PrefsUtil::SetSosTicketCount(words.Integer()); };
    vocabulary.conditions["connected"] = [](Words&) { return OnlineNetwork::Get().link.IsConnected(); };
    vocabulary.values["waiting"] = [](Words&) { return std::to_string(OnlineNetwork::Get().Waiting()); };
}

}  // namespace drive
