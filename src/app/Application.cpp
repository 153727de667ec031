#include "app/Application.h"

#include <span>

#include <fmt/ranges.h>

#include "account/AccountUtil.h"
#include "account/Components.h"
#include "animals/Components.h"
#include "animals/family/Components.h"
#include "app/SettingsFile.h"
#include "core/Components.h"
#include "core/GameData.h"
#include "core/Notices.h"
#include "core/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/Heap.h"
#include "engine/platform/StopSignals.h"
#include "engine/scene/Scenes.h"
#include "level/Components.h"
#include "level/ExitManager.h"
#include "online/Components.h"
#include "persistence/PrefsUtil.h"
#include "persistence/Storage.h"
#include "player/Components.h"
#include "quests/Components.h"
#include "tasks/Components.h"
#include "ui/Components.h"
#include "world_objects/Components.h"

namespace {

/// The engine knows no game word, so the player's choices are handed to it.
void ApplyChoices() {
    using engine::Screen::Script;
    engine::Screen::SetScript(GameData::lang == Language::ChineseFt ? Script::Traditional : Script::Simplified);
    engine::Audio::SetMuted(GameData::soundOn <= 0);
}

constexpr Phrase kSettingsIgnored{
    "settings.ini 有几行无法识别，已忽略（第 {} 行）。游戏日志中写明了原因。",
    "settings.ini 有幾行無法識別，已忽略（第 {} 行）。遊戲日誌中寫明了原因。",
    "These lines of settings.ini could not be read and are ignored: {}. The game's log says why."};
constexpr Phrase kManySettingsIgnored{
    "settings.ini 有几行无法识别，已忽略（第 {} 行，另有 {} 行）。游戏日志中写明了原因。",
    "settings.ini 有幾行無法識別，已忽略（第 {} 行，另有 {} 行）。遊戲日誌中寫明了原因。",
    "These lines of settings.ini could not be read and are ignored: {} and {} more. The game's log says why."};
/// The notice names no more, so that a file of another kind cannot fill the screen.
constexpr size_t kIgnoredLinesNamed = 5;

void LoadSettings(const std::filesystem::path& file) {
    std::vector<int> lines;
    for (const auto& [line, why] : LoadSettingsFile(file)) {
        fmt::print(stderr, "{}:{}: {}; the line is ignored\n", file.string(), line, why);
        lines.push_back(line);
    }
    if (lines.size() > kIgnoredLinesNamed) {
        Notices::Add(kManySettingsIgnored, fmt::join(std::span(lines).first(kIgnoredLinesNamed), ", "),
                     lines.size() - kIgnoredLinesNamed);
    } else if (!lines.empty()) {
        Notices::Add(kSettingsIgnored, fmt::join(lines, ", "));
    }
}

/// The login token may be in the keyring, which answers a moment after the start.
bool awaitingKeyring = false;

void RestoreAccount() {
    awaitingKeyring = !engine::CredentialStore::IsLoaded();
    GameData::accountInfo = AccountUtil::GetAccountInfo();
}

/// In a level the pause board asks first, as its way out does. Elsewhere nothing would be lost.
bool AsksBeforeClosing() {
    return ExitManager::instance && ExitManager::instance->AskToClose();
}

/// In a level the game saves first where the pause board would let him, as its way out does.
bool KeepsBeforeStopping() {
    return ExitManager::instance && ExitManager::instance->StopSoon();
}

void EndOfFrame() {
    if (awaitingKeyring) RestoreAccount();
    ApplyChoices();
    Storage::EndOfFrame();
}

}  // namespace

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterLevelComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterWorldObjectComponents(registry);
    RegisterAnimalComponents(registry);
    RegisterFamilyComponents(registry);
    RegisterUiComponents(registry);
    RegisterTaskComponents(registry);
    RegisterQuestComponents(registry);
    RegisterAccountComponents(registry);
    RegisterOnlineComponents(registry);
}

Application::Application(const Options& options) : folder(options.dataFolder) {
    engine::Heap::ShareOneArena();
    engine::Platform::Configure({.kind = options.platform,
                                 .sandboxed = !options.interactive,
                                 .deviceId = folder.DeviceId(),
                                 .locale = options.locale});
    LoadSettings(folder.Path() / "settings.ini");
    if (options.server) SetServerAddress(*options.server);

    engine.emplace(engine::Engine::Options{
        .screen = options.screen,
        .sound = options.sound,
        .extraAssetFolders = options.extraAssetFolders,
        .registerComponents =
            [extra = options.extraComponents](engine::ComponentRegistry& registry) {
                RegisterGameComponents(registry);
                if (extra) extra(registry);
            },
        .endOfFrame = EndOfFrame,
    });
    engine::Audio::SetButtonClip(engine::AudioClip::Load("Audio/Interface/buttonTap"));
    engine::Input::OnClose(AsksBeforeClosing);
    engine::StopSignals::OnStop(KeepsBeforeStopping);

    Storage::Open(folder.Path());
    engine::CredentialStore::Open(folder.Path());
    GameData::lang = PrefsUtil::GetLanguage();
    GameData::soundOn = PrefsUtil::GetSoundSettingStatus();
    RestoreAccount();
    engine::SetTargetFrameRate(PrefsUtil::GetFps());
    ApplyChoices();
    if (!options.firstScene.empty()) engine::Scenes::Load(options.firstScene);
}

Application::~Application() {
    // The scene goes first: it waits for a save that is under way.
    engine.reset();
    Storage::Close();
    engine::CredentialStore::Close();
}
