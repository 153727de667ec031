#include "server/testing/TempPostgres.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/Database.h"

namespace server::testing {
namespace {

namespace fs = std::filesystem;

/// Debian keeps each major version's programs in a folder of its own; the newest is taken.
fs::path ProgramFolder() {
    fs::path newest;
    int newestVersion = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
        const int version = std::atoi(entry.path().filename().c_str());
        if (version > newestVersion && fs::exists(entry.path() / "bin" / "initdb")) {
            newestVersion = version;
            newest = entry.path() / "bin";
        }
    }
    if (newest.empty()) throw std::runtime_error("PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb)");
    return newest;
}

/// PostgreSQL refuses to run as root.
const passwd* OrdinaryUser() {
    if (geteuid() != 0) return nullptr;
    const passwd* user = getpwnam("nobody");
    if (!user) throw std::runtime_error("There is no user 'nobody' to run PostgreSQL as");
    return user;
}

/// What a log says from a byte on, at most its last lines: its folder is gone by the time anyone reads a failure.
std::string Said(const fs::path& log, std::streamoff from = 0) {
    std::ifstream in(log, std::ios::binary);
    in.seekg(from);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    constexpr std::size_t kKept = 4000;
    if (text.size() > kKept) text.erase(0, text.size() - kKept);
    return text;
}

std::streamoff Length(const fs::path& log) {
    std::error_code error;
    const auto size = fs::file_size(log, error);
    return error ? 0 : static_cast<std::streamoff>(size);
}

void Run(const std::vector<std::string>& arguments, const fs::path& log) {
    const std::streamoff before = Length(log);
    const passwd* user = OrdinaryUser();
    const pid_t child = fork();
    if (child == 0) {
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        if (user && (setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0)) _exit(126);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(arguments[0] + " failed:\n" + Said(log, before));
    }
}

}  // namespace

int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(probe);
        throw std::runtime_error("No free port on 127.0.0.1");
    }
    close(probe);
    return ntohs(address.sin_port);
}

TempPostgres::TempPostgres(bool durable, std::function<int()> findPort) {
    const fs::path programs = ProgramFolder();
    std::string pattern = (fs::temp_directory_path() / "velunder-postgres-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    folder = pattern;
    try {
        if (const passwd* user = OrdinaryUser()) {
            if (chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0) throw std::runtime_error("Cannot hand over");
        }
        Watch(programs);
        Start(programs, durable, findPort);
    } catch (const std::exception&) {
        End();
        throw;
    }
}

void TempPostgres::Watch(const fs::path& programs) {
    // Its input ends when this process closes its end of the pipe or dies; it stops the server, whose own session
    // outlives this process, and removes the folder.
    constexpr const char* kScript =
        "cat > /dev/null; \"$1\" -D \"$2\" -m immediate -w stop > /dev/null 2>&1; rm -rf \"$3\"";
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    const std::string pgCtl = (programs / "pg_ctl").string(), data = (folder / "data").string(),
                      removed = folder.string();
    const passwd* user = OrdinaryUser();
    const pid_t child = fork();
    if (child == 0) {
        // A session of its own, so that a signal to this process's group does not reach it.
        setsid();
        dup2(ends[0], STDIN_FILENO);
        if (user && (setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0)) _exit(126);
        execl("/bin/sh", "sh", "-c", kScript, "watch", pgCtl.c_str(), data.c_str(), removed.c_str(), nullptr);
        _exit(127);
    }
    close(ends[0]);
    if (child < 0) {
        close(ends[1]);
        throw std::runtime_error("Cannot start the watch of PostgreSQL");
    }
    watchPid = child;
    watchPipe = ends[1];
}

void TempPostgres::Start(const fs::path& programs, bool durable, const std::function<int()>& findPort) {
    const fs::path log = folder / "setup.log";
    Run({(programs / "initdb").string(), "-D", (folder / "data").string(), "-U", "velunder", "-A", "trust", "-E",
         "UTF8", "--no-locale", "--no-sync"},
        log);
    // Between finding a port free and the server binding it, anything on this machine may take it: a server under
    // test that binds port 0, or a client's outgoing connection. The server then says so and stops, and another port
    // is tried.
    constexpr int kAttempts = 5;
    const fs::path serverLog = folder / "server.log";
    for (int attempt = 1;; ++attempt) {
        port = findPort();
        std::string options = "-c listen_addresses=127.0.0.1 -p " + std::to_string(port) + " -k " + folder.string() +
                              " -c max_connections=200";
        if (!durable) options += " -c fsync=off -c synchronous_commit=off -c full_page_writes=off";
        const std::streamoff logged = Length(serverLog);
        try {
            // The server writes its own log, as the user that it runs as.
            Run({(programs / "pg_ctl").string(), "-D", (folder / "data").string(), "-l", serverLog.string(), "-o",
                 options, "-w", "start"},
                log);
            break;
        } catch (const std::runtime_error& failure) {
            const std::string said = Said(serverLog, logged);
            if (attempt < kAttempts && said.find("Address already in use") != std::string::npos) continue;
            throw std::runtime_error(failure.what() + ("\n" + said));
        }
    }
}

TempPostgres::~TempPostgres() {
    End();
}

void TempPostgres::End() {
    if (watchPipe >= 0) close(watchPipe);
    if (watchPid > 0) waitpid(watchPid, nullptr, 0);
    watchPipe = watchPid = -1;
    // What the watch could not remove, as the user that this process is.
    std::error_code error;
    fs::remove_all(folder, error);
}

std::string TempPostgres::Conninfo(const std::string& database) const {
    return "host=127.0.0.1 port=" + std::to_string(port) + " user=velunder dbname=" + database;
}

std::string TempPostgres::NewDatabase() {
    const std::string name = "velunder_" + std::to_string(++databases);
    auto admin = OpenPostgres(Conninfo("postgres"));
    admin->Borrow()->Query("CREATE DATABASE " + name);
    return Conninfo(name);
}

}  // namespace server::testing
