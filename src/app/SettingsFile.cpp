#include "app/SettingsFile.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "core/Settings.h"
#include "engine/Strings.h"

namespace {

struct Setting {
    std::string_view name, meaning;
    void (*set)(std::string_view value);
};

constexpr Setting kSettings[] = {
    {"server", "Base address of the game server. Without one, nothing is ever sent.", SetServerAddress},
    {"community_group", "Number of the community chat group.",
     [](std::string_view value) { Settings::QQGroupNumber = value; }},
    {"support_address", "The e-mail address that players write to.",
     [](std::string_view value) { Settings::supportAddress = value; }},
    {"reset_password", "The password that the server gives an account when it resets it.",
     [](std::string_view value) { Settings::resetPassword = value; }},
};

void WriteEmptyFile(const std::filesystem::path& file) {
    std::ofstream stream(file);
    for (const Setting& setting : kSettings) stream << fmt::format("# {}\n{} =\n\n", setting.meaning, setting.name);
}

}  // namespace

void LoadSettingsFile(const std::filesystem::path& file) {
    for (const Setting& setting : kSettings) setting.set("");
    if (!std::filesystem::exists(file)) return WriteEmptyFile(file);
    std::ifstream stream(file);
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        ++number;
        const std::string_view line = engine::Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        const size_t equals = line.find('=');
        const auto* setting = std::ranges::find(kSettings, engine::Trim(line.substr(0, equals)), &Setting::name);
        if (equals == line.npos || setting == std::end(kSettings)) {
            throw std::runtime_error(fmt::format("{}:{}: not a known setting", file.string(), number));
        }
        setting->set(engine::Trim(line.substr(equals + 1)));
    }
}

void SetServerAddress(std::string_view address) {
    Settings::HttpUrl.reset();
    if (!address.empty()) Settings::HttpUrl = std::string(address) + (address.ends_with('/') ? "" : "/");
}
