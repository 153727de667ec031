/*
 * Starts velunder-server programs from the running program's own folder, either to their end
 * through a shell or in the background as an object that owns the child process. The background
 * server reports its address on its first output line, which the constructor waits for and takes
 * apart into url and port. The child's pid is the shared state: while it is positive the process
 * still has to be signalled and reaped, and -1 means there is nothing left to stop.
 */
#include "server/testing/ServerProcess.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Strings.h"

namespace server::testing {

std::string ProgramBeside(const std::string& name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

std::pair<int, std::string> RunServer(const std::vector<std::string>& arguments) {
    std::string command = ProgramBeside("velunder-server");
    // The quotes keep the shell from splitting an argument at spaces or expanding signs such as $
    // and *.
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, "No pipe"};
    std::string output;
    char buffer[4096];
    while (const size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

ServerProcess::ServerProcess(const std::vector<std::string>& arguments, int openFiles, const std::string& logFile) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("No pipe");
    const std::string program = ProgramBeside("velunder-server");
    child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        if (!logFile.empty()) {
            const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            if (log >= 0) dup2(log, STDERR_FILENO);
        }
        if (openFiles > 0) {
            const rlimit files{.rlim_cur = static_cast<rlim_t>(openFiles), .rlim_max = static_cast<rlim_t>(openFiles)};
            setrlimit(RLIMIT_NOFILE, &files);
        }
        // Port 0 lets the system choose a free port, which is why the real one has to be read from
        // the server's output.
        std::vector<std::string> all{program, "--address", "127.0.0.1", "--port", "0"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // Without this the parent would itself hold a write end, and fgets would wait forever if the
    // server ended without a line. After a failed fork it also brings the end of input at once, so
    // the constructor throws.
    close(pipeEnds[1]);
    // The server says where it listens once it does.
    FILE* output = fdopen(pipeEnds[0], "r");
    char line[512] = {};
    const bool said = fgets(line, sizeof line, output) != nullptr;
    fclose(output);
    const std::string_view text = engine::Trim(line);
    constexpr std::string_view kServing = "Serving ";
    if (!said || !text.starts_with(kServing)) {
        // A constructor that throws runs no destructor, so the child must be ended and reaped
        // here.
        Kill();
        throw std::runtime_error("velunder-server did not start");
    }
    url = std::string(text.substr(kServing.size()));
    const size_t colon = url.rfind(':');
    port = engine::ParseInt(url.substr(colon + 1, url.find('/', colon) - colon - 1)).value_or(0);
}

ServerProcess::~ServerProcess() {
    if (child <= 0) return;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

int ServerProcess::Terminate() {
    if (child <= 0) return -1;
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    // Once reaped, the pid may be given to another process; -1 keeps Kill and the destructor from
    // signalling it.
    child = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ServerProcess::Kill() {
    if (child <= 0) return;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    child = -1;
}

}  // namespace server::testing
