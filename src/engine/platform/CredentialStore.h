#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Secrets remembered between runs, in the desktop's keyring. Calls answer from memory and never wait: the keyring
/// is read and written in the background, so what it holds appears a moment after `Open`. Main thread only.
namespace engine::CredentialStore {

/// What becomes of a secret where there is no keyring.
enum class Kind {
    Password,  ///< Kept in memory only.
    Token,     ///< Kept in a file that only the user can read.
};

/// `folder` takes the token files, and keeps this installation's secrets apart from others in the keyring, which a
/// sandboxed platform does not use. While closed, every secret lives in memory only.
void Open(const std::filesystem::path& folder);
/// Gives the keyring a short while to finish, and forgets everything.
void Close();
/// False while the keyring's secrets may still arrive.
bool IsLoaded();

/// Names consist of letters, digits and underscores; any other throws std::invalid_argument.
std::optional<std::string> Get(std::string_view name);
void Set(std::string_view name, std::string_view secret, Kind kind);
void Erase(std::string_view name);

}  // namespace engine::CredentialStore
