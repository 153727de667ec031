#pragma once

#include <string>
#include <string_view>

namespace server {

/// 32 random bytes as 64 hexadecimal digits: login tokens and the codes of mailed links.
std::string RandomToken();
/// What the database keeps of a token, so that a copy of it signs nobody in.
std::string HashToken(std::string_view token);

}  // namespace server
