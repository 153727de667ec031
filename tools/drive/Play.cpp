#include "drive/Play.h"

#include <cstdlib>
#include <cstring>

#include <fmt/format.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/ScratchFolder.h"
#include "drive/Vocabulary.h"
#include "engine/Errors.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRestart = "restart";

/// The line that is being played, in memory that survives the crash of the process that plays it.
const Line*& CurrentLine() {
    static void* shared = mmap(nullptr, sizeof(Line*), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw Failure("out of memory");
    return *static_cast<const Line**>(shared);
}

void Complain(std::string_view problem) {
    if (CurrentLine()) fmt::print(stderr, "{}: {}\n    ", CurrentLine()->where, CurrentLine()->source);
    fmt::print(stderr, "{}\n", problem);
}

bool EndsInKill(std::span<const Line> stretch) {
    return !stretch.empty() && stretch.back().Verb() == kRestart && stretch.back().words.size() > 1;
}

/// Finds the misspelt commands before any time is spent.
void CheckWording(const Line& line) {
    Words words(line.words);
    if (words.Accept(kRestart)) {
        words.Accept("killed");
        words.ExpectEnd();
    } else if (!Vocabulary::Get().commands.contains(line.Verb()) && !Vocabulary::Get().setUps.contains(line.Verb())) {
        throw Failure(Options().Read(line) ? "options go before the first command" : "unknown command");
    }
}

bool PlayStretch(std::span<const Line> stretch, const Options& options, const fs::path& failurePicture) {
    std::optional<Driver> driver;
    try {
        driver.emplace(options);
        for (const Line& line : stretch) {
            CurrentLine() = &line;
            if (line.Verb() != kRestart) driver->Run(line);
        }
        if (EndsInKill(stretch)) std::_Exit(EXIT_SUCCESS);
        driver.reset();
        if (!options.keepGoing && engine::Errors::Count() > 0) throw Failure("the game reported a fault as it closed");
        return true;
    } catch (const std::exception& failure) {
        Complain(failure.what());
    }
    if (driver) fmt::print(stderr, "    see {}\n", driver->Screenshot(failurePicture).string());
    return false;
}

bool InOwnProcess(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child < 0) throw Failure("cannot start a process");
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        bool passed = false;
        try {
            passed = work();
        } catch (const std::exception& fault) {
            fmt::print(stderr, "    {}\n", fault.what());
        }
        std::exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) throw Failure("lost the game's process");
    if (WIFSIGNALED(status)) Complain(fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

bool Play(const fs::path& script, Options options) {
    const std::vector<Line> lines = ReadScript(script);
    std::span<const Line> rest(lines);
    try {
        while (!rest.empty() && options.Read(*(CurrentLine() = &rest.front()))) rest = rest.subspan(1);
        bool restarted = false;
        for (const Line& line : rest) {
            // A restart may take options of its own, such as another window's size, for the rest of the play.
            if (restarted && Options(options).Read(*(CurrentLine() = &line))) continue;
            CheckWording(*(CurrentLine() = &line));
            restarted = line.Verb() == kRestart;
        }
    } catch (const Failure& failure) {
        Complain(failure.what());
        return false;
    }

    const ScratchFolder scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.Path();
    // The partner's half of a play for two lies beside the host's under the same name, so a script that is not a
    // ".play" keeps its kind in the picture's name, and the two sides' failures do not overwrite each other.
    const std::string kind = script.extension() == ".play" ? "" : "-" + script.extension().string().substr(1);
    const std::string failurePicture = fmt::format(
        "failed-{}-{}{}", fs::absolute(script).parent_path().filename().string(), script.stem().string(), kind);
    while (!rest.empty()) {
        const auto restart = std::ranges::find(rest, kRestart, &Line::Verb);
        const std::span<const Line> stretch(rest.begin(), restart == rest.end() ? restart : restart + 1);
        CurrentLine() = &stretch.front();
        if (!InOwnProcess([&] { return PlayStretch(stretch, options, failurePicture); })) return false;
        rest = rest.subspan(stretch.size());
        while (!rest.empty() && options.Read(*(CurrentLine() = &rest.front()))) rest = rest.subspan(1);
    }
    return true;
}

}  // namespace drive
