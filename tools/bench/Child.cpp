/*
 * Starts a neighbouring program through a shell pipe and turns the name and value pairs it prints
 * into figures. The clock is read before the start, so loading the program counts too.
 */
#include "bench/Child.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "bench/Clocks.h"
#include "engine/Strings.h"

namespace bench {
namespace {

/// As one word of a shell command.
std::string Quoted(const std::string& text) {
    return "'" + engine::ReplaceAll(text, "'", R"('\'')") + "'";
}

}  // namespace

void Print(const Figures& figures) {
    for (const auto& [name, value] : figures) fmt::print("{} {}\n", name, std::round(value * 1000) / 1000);
}

Child::Child(const std::string& program, const std::string& arguments)
    : command(Quoted(std::filesystem::read_symlink("/proc/self/exe").replace_filename(program)) + ' ' + arguments),
      startedAt(WallTime::Now()),
      output(popen(("exec " + command).c_str(), "re"), pclose) {
    if (!output) throw std::runtime_error("cannot start " + command);
}

Figures Child::Finish() {
    Figures figures;
    char word[64];
    for (double value = 0; std::fscanf(output.get(), "%63s %lf", word, &value) == 2;) {
        const std::string name = word;
        if (name.ends_with("_at")) {
            // With a start at 5000, a title_at of 5320 becomes a title_ms of 320.
            figures[engine::ReplaceAll(name, "_at", "_ms")] = value - startedAt;
        } else {
            figures[name] = value;
        }
    }
    // The pipe is released first so that the destructor does not close it again; Finish can
    // therefore be called only once.
    if (pclose(output.release()) != 0) throw std::runtime_error(command + " failed");
    return figures;
}

}  // namespace bench
