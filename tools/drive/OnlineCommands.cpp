// Two games that play together, each under its own driver: one hosts and the other joins. They pass the help code
// through a folder that both are given, as players pass it through a chat.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "core/tables/Releases.h"
#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "engine/Strings.h"
#include "online/OnlineBoardManager.h"
#include "online/OnlineConnectManager.h"
#include "online/OnlineManager.h"
#include "online/OnlineNetwork.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"

namespace drive {
namespace {

constexpr float kServerSeconds = 20;
constexpr float kBeside = 0.5f;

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

/// The lines of one value that the other lacks, a few of them, for a value of many lines such as `world`.
std::string Difference(std::string_view there, std::string_view here) {
    constexpr int kShown = 12;
    const std::vector<std::string_view> theirs = engine::Split(there, "\n"), ours = engine::Split(here, "\n");
    const std::multiset<std::string_view> theirSet(theirs.begin(), theirs.end()), ourSet(ours.begin(), ours.end());
    std::vector<std::string> lines;
    const auto lacking = [&](const std::multiset<std::string_view>& from, const std::multiset<std::string_view>& in,
                             std::string_view side) {
        std::vector<std::string_view> missing;
        std::ranges::set_difference(from, in, std::back_inserter(missing));
        for (const std::string_view line : missing) lines.push_back(fmt::format("\n    {}: {}", side, line));
    };
    lacking(theirSet, ourSet, "only there");
    lacking(ourSet, theirSet, "only here");
    if (std::ssize(lines) > kShown) lines.resize(kShown), lines.emplace_back("\n    ...");
    return fmt::format("{}", fmt::join(lines, ""));
}

/// `agrees NAME VALUE`: the other game has told NAME, and it is what VALUE reads here now.
bool Agrees(Words& words) {
    const std::filesystem::path file = Exchange(words.Text());
    const std::optional<std::string> value = Vocabulary::Get().Read(words);
    if (!value || !std::filesystem::exists(file)) return false;
    std::ifstream stream(file);
    const std::string there(engine::Trim(std::string(std::istreambuf_iterator<char>(stream), {})));
    const std::string_view here = engine::Trim(*value);
    if (there == here) return true;
    Finding() = "they differ:" + Difference(there, here);
    return false;
}

/// `beside NAME`: the partner, as this game shows him, stands within half a unit of where the other game told under
/// NAME that he stands (its value `position`).
bool Beside(Words& words) {
    const std::filesystem::path file = Exchange(words.Text());
    if (!std::filesystem::exists(file) || !OnlineManager::instance || !OnlineManager::instance->npcPlayer) return false;
    std::ifstream stream(file);
    float x = 0, z = 0;
    if (!(stream >> x >> z)) throw Failure("a position is told as X Z");
    const engine::Vec3 seen = OnlineManager::instance->npcPlayer->Position();
    return engine::Distance(engine::Vec3{seen.x, 0, seen.z}, engine::Vec3{x, 0, z}) <= kBeside;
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
    // On the local network the game listens on its own port; a play takes any free one, so that two plays on one
    // machine never meet there. The partner finds it through the registration, as he finds the address.
    if (way == "lan") OnlineBoardManager::lanPort = 0;
    // As from a signal fire beside him: the partner arrives where he stands.
    board.OpenOnlineBoard(PeoplePlayer::instance->Position(), {});
    if (!driver.WaitUntil([&] { return !board.posting; }, kServerSeconds)) throw Failure("the server does not answer");
    // Then by the board's own buttons, as the player chooses.
    driver.Run(way == "lan" ? "tap LocalBtn" : "tap InternetBtn");
    const int chosen = way == "lan" ? OnlineBoardManager::kLocalNetwork : OnlineBoardManager::kInternet;
    if (board.connectType != chosen) throw Failure("the board would not take that way");
    driver.Run("tap CreateBtn");
    if (!driver.WaitUntil([&] { return board.onlineCode || (!board.posting && board.relayCheckTime <= 0); },
                          kServerSeconds) ||
        !board.onlineCode) {
        throw Failure("the game was not registered");
    }
}

/// `paste NAME`: types what the other game told under that name, as a code passed on in a chat and pasted into the
/// field in focus.
void Paste(Driver& driver, Words& words) {
    const std::string text(engine::Trim(Hear(driver, words.Text(), 120)));
    driver.Send({.type = engine::InputEvent::Type::Text, .text = text});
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

/// `guess N`: strangers say N wrong help codes to the host of the local game that the join board has found, a few
/// from each address of their own on loopback (127.0.0.2 on), as a stranger who guesses at a short code would.
void Guess(Driver& driver, Words& words) {
    using engine::net::Link;
    const int codes = words.Integer();
    const std::optional<OnlineInfoDetail>& found = OnlineConnectManager::instance->onlineInfo;
    if (!found || found->connectType != OnlineBoardManager::kLocalNetwork) {
        throw Failure("the join board has found no game on the local network");
    }
    const std::string host(engine::Split(found->ip, "#").front());
    for (int said = 0; said < codes; ++said) {
        Link stranger;
        stranger.localAddress = fmt::format("127.0.0.{}", 2 + said / Link::kWrongCodesPerAddress);
        // Never a help code, which is digits only.
        const engine::net::Hello wrong{.helpCode = fmt::format("x{}", said), .release = Constants::VersionCurrent};
        if (!stranger.StartClient(host, static_cast<std::uint16_t>(found->port), wrong)) {
            throw Failure("a stranger could not set out from " + stranger.localAddress);
        }
        if (!driver.WaitUntil([&] { return !stranger.IsRunning(); }, kServerSeconds)) {
            throw Failure("the host never answered a stranger's guess");
        }
    }
}

/// `stall SECONDS`: the game runs no frame for so many real seconds, as an application that the system holds.
void Stall(Driver&, Words& words) {
    std::this_thread::sleep_for(std::chrono::duration<float>(words.Number()));
}

}  // namespace

void AddOnlineCommands(Vocabulary& vocabulary) {
    vocabulary.commands.insert({{"tell", Tell},
                                {"hear", HearCommand},
                                {"host", Host},
                                {"join", Join},
                                {"paste", Paste},
                                {"guess", Guess},
                                {"stall", Stall}});
    vocabulary.setUps["tickets"] = [](Driver&, Words& words) { PrefsUtil::SetSosTicketCount(words.Integer()); };
    vocabulary.conditions["connected"] = [](Words&) { return OnlineNetwork::Get().link.IsConnected(); };
    vocabulary.conditions["agrees"] = Agrees;
    vocabulary.conditions["beside"] = Beside;
    // `partner Type.field`: a field of the partner's avatar as this game shows it.
    vocabulary.values["partner"] = [](Words& words) -> std::string {
        const std::string term = words.Text();
        if (!OnlineManager::instance || !OnlineManager::instance->npcPlayer) return "none";
        return ReadBelow(OnlineManager::instance->npcPlayer->Owner(), term).value_or("none");
    };
    // `own Type.field`: a field of this game's own player, or of a part of him. On the second player's game that is
    // the character that the host sent, where `Type.field` alone finds the level's own, which plays the host.
    vocabulary.values["own"] = [](Words& words) -> std::string {
        const std::string term = words.Text();
        if (!PeoplePlayer::instance) return "none";
        return ReadBelow(PeoplePlayer::instance->Owner(), term).value_or("none");
    };
    vocabulary.values["position"] = [](Words&) {
        const engine::Vec3 at = PeoplePlayer::instance->Position();
        return fmt::format("{:.2f} {:.2f}", at.x, at.z);
    };
    vocabulary.values["waiting"] = [](Words&) { return std::to_string(OnlineNetwork::Get().Waiting()); };
    vocabulary.values["sent"] = [](Words&) { return std::to_string(OnlineNetwork::Get().Sent()); };
    vocabulary.values["heard"] = [](Words&) { return std::to_string(OnlineNetwork::Get().Heard()); };
    // Bytes on the wire, the transport's own included, since the link started.
    vocabulary.values["sentBytes"] = [](Words&) { return std::to_string(OnlineNetwork::Get().link.Carried().sent); };
    vocabulary.values["heardBytes"] = [](Words&) {
        return std::to_string(OnlineNetwork::Get().link.Carried().received);
    };
    // Real milliseconds on a clock that the two games of one machine share, to time what passes between them.
    vocabulary.values["realMs"] = [](Words&) {
        return std::to_string(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    };
    vocabulary.values["dropped"] = [](Words&) { return std::to_string(OnlineNetwork::Get().Dropped()); };
}

}  // namespace drive
