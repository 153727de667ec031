#pragma once

#include <map>
#include <optional>
#include <string>

/// The desktop's secret service. Every call may wait long for the service or for the user, so only CredentialStore's
/// background thread makes them. `owner` tells one installation's secrets from another's.
namespace engine::Keyring {

/// Secrets by name; none when there is no keyring, or no libsecret to reach it.
std::optional<std::map<std::string, std::string>> LoadAll(const std::string& owner);
bool Store(const std::string& owner, const std::string& name, const std::string& secret);
void Clear(const std::string& owner, const std::string& name);

}  // namespace engine::Keyring
