#pragma once

#include <string>
#include <string_view>

namespace engine {

/// One printable text that holds a fresh random salt and the slow hash of it and the password.
std::string HashPassword(std::string_view password);
/// False too for a `record` that `HashPassword` did not make.
bool PasswordMatches(const std::string& record, std::string_view password);

}  // namespace engine
