#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

/// The few datagrams that the game and the relay of velunder-server exchange besides the partners' own. Each end
/// of an allocation binds the address it sends from by its secret; from then on the relay forwards whatever comes
/// from one bound address to the other, and nothing else. Plain data, shared by both programs.
namespace engine::net::relay {

using Secret = std::array<std::uint8_t, 32>;

/// "Bind me": the magic, then the end's secret. Sent until answered, and again as the keep-alive.
inline constexpr std::array<std::uint8_t, 4> kBindMagic{'V', 'R', 'B', '1'};
/// "Bound": the magic, then one byte, kWaiting or kPaired.
inline constexpr std::array<std::uint8_t, 4> kBoundMagic{'V', 'R', 'A', '1'};
inline constexpr std::uint8_t kWaiting = 1;
inline constexpr std::uint8_t kPaired = 2;
inline constexpr std::size_t kBindSize = kBindMagic.size() + std::tuple_size_v<Secret>;
inline constexpr std::size_t kBoundSize = kBoundMagic.size() + 1;

inline bool StartsWith(std::span<const std::uint8_t> datagram, const std::array<std::uint8_t, 4>& magic) {
    return datagram.size() >= magic.size() && std::equal(magic.begin(), magic.end(), datagram.begin());
}

/// The secret of a bind datagram; none for anything else.
inline std::optional<Secret> ReadBind(std::span<const std::uint8_t> datagram) {
    if (datagram.size() != kBindSize || !StartsWith(datagram, kBindMagic)) return std::nullopt;
    Secret secret;
    std::copy(datagram.begin() + kBindMagic.size(), datagram.end(), secret.begin());
    return secret;
}

inline std::array<std::uint8_t, kBindSize> Bind(const Secret& secret) {
    std::array<std::uint8_t, kBindSize> datagram;
    std::copy(kBindMagic.begin(), kBindMagic.end(), datagram.begin());
    std::copy(secret.begin(), secret.end(), datagram.begin() + kBindMagic.size());
    return datagram;
}

/// The state of a bound answer; none for anything else.
inline std::optional<std::uint8_t> ReadBound(std::span<const std::uint8_t> datagram) {
    if (datagram.size() != kBoundSize || !StartsWith(datagram, kBoundMagic)) return std::nullopt;
    return datagram.back();
}

inline std::array<std::uint8_t, kBoundSize> Bound(std::uint8_t state) {
    return {kBoundMagic[0], kBoundMagic[1], kBoundMagic[2], kBoundMagic[3], state};
}

}  // namespace engine::net::relay
