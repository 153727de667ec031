#pragma once

#include <cstddef>

/// What the game's HTTP client reads, apart from the client itself, so that a server may keep its replies within it.
namespace engine::Http {

/// The longest reply that a request reads; a longer one fails as a broken transfer.
inline constexpr size_t kMaxReplyBytes = size_t{32} << 20;

}  // namespace engine::Http
