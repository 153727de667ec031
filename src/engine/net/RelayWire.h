#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include <sodium.h>

/// The few datagrams that the game and the relay of velunder-server exchange besides the partners' own. Each end of
/// an allocation binds the address it sends from: it asks, the relay answers that address with a challenge, and the
/// end signs the challenge with the key that its secret seeds. The relay keeps only the public key, and a challenge
/// holds only for the address that it was sent to, so that a bind that somebody saw go by and sends again from
/// elsewhere binds nothing. From then on the relay forwards whatever comes from one bound address to the other, and
/// nothing else. Shared by both programs.
namespace engine::net::relay {

/// The seed of an end's signing key; the relay hands it out once and keeps only the public key.
using Secret = std::array<std::uint8_t, crypto_sign_SEEDBYTES>;
using PublicKey = std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES>;
using Nonce = std::array<std::uint8_t, 16>;

/// "Bind me": the magic, then the end's public key. Sent until bound, and again as the keep-alive. Longer than the
/// challenge that answers it, so that the relay never sends more than it was sent.
inline constexpr std::array<std::uint8_t, 4> kAskMagic{'V', 'R', 'B', '2'};
/// "Sign this": the magic, then the nonce of the challenge.
inline constexpr std::array<std::uint8_t, 4> kChallengeMagic{'V', 'R', 'C', '2'};
/// "Here I am": the magic, the public key, the nonce, then the signature of those three.
inline constexpr std::array<std::uint8_t, 4> kProofMagic{'V', 'R', 'P', '2'};
/// "Bound": the magic, then one byte, kWaiting or kPaired.
inline constexpr std::array<std::uint8_t, 4> kBoundMagic{'V', 'R', 'A', '1'};
inline constexpr std::uint8_t kWaiting = 1;
inline constexpr std::uint8_t kPaired = 2;
inline constexpr std::size_t kAskSize = kAskMagic.size() + crypto_sign_PUBLICKEYBYTES;
inline constexpr std::size_t kChallengeSize = kChallengeMagic.size() + std::tuple_size_v<Nonce>;
inline constexpr std::size_t kSignedSize = kProofMagic.size() + crypto_sign_PUBLICKEYBYTES + std::tuple_size_v<Nonce>;
inline constexpr std::size_t kProofSize = kSignedSize + crypto_sign_BYTES;
inline constexpr std::size_t kBoundSize = kBoundMagic.size() + 1;

inline bool StartsWith(std::span<const std::uint8_t> datagram, const std::array<std::uint8_t, 4>& magic) {
    return datagram.size() >= magic.size() && std::equal(magic.begin(), magic.end(), datagram.begin());
}

inline PublicKey PublicKeyOf(const Secret& secret) {
    PublicKey key;
    unsigned char signing[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(key.data(), signing, secret.data());
    sodium_memzero(signing, sizeof signing);
    return key;
}

/// A magic followed by a payload of fixed size, such as an ask's key or a challenge's nonce.
template <std::size_t N>
std::array<std::uint8_t, 4 + N> Tagged(const std::array<std::uint8_t, 4>& magic,
                                       const std::array<std::uint8_t, N>& payload) {
    std::array<std::uint8_t, 4 + N> datagram;
    std::copy(payload.begin(), payload.end(), std::copy(magic.begin(), magic.end(), datagram.begin()));
    return datagram;
}

/// The payload of a datagram that Tagged made with this magic; none for anything else.
template <typename Payload>
std::optional<Payload> ReadTagged(std::span<const std::uint8_t> datagram, const std::array<std::uint8_t, 4>& magic) {
    Payload payload;
    if (datagram.size() != magic.size() + payload.size() || !StartsWith(datagram, magic)) return std::nullopt;
    std::copy(datagram.begin() + magic.size(), datagram.end(), payload.begin());
    return payload;
}

inline std::array<std::uint8_t, kAskSize> Ask(const PublicKey& key) {
    return Tagged(kAskMagic, key);
}

/// The public key of an ask; none for anything else.
inline std::optional<PublicKey> ReadAsk(std::span<const std::uint8_t> datagram) {
    return ReadTagged<PublicKey>(datagram, kAskMagic);
}

inline std::array<std::uint8_t, kChallengeSize> Challenge(const Nonce& nonce) {
    return Tagged(kChallengeMagic, nonce);
}

/// The nonce of a challenge; none for anything else.
inline std::optional<Nonce> ReadChallenge(std::span<const std::uint8_t> datagram) {
    return ReadTagged<Nonce>(datagram, kChallengeMagic);
}

/// The answer to a challenge, signed with the key that the secret seeds.
inline std::array<std::uint8_t, kProofSize> Proof(const Secret& secret, const Nonce& nonce) {
    std::array<std::uint8_t, kProofSize> datagram;
    PublicKey key;
    unsigned char signing[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(key.data(), signing, secret.data());
    auto at = std::copy(kProofMagic.begin(), kProofMagic.end(), datagram.begin());
    at = std::copy(key.begin(), key.end(), at);
    std::copy(nonce.begin(), nonce.end(), at);
    crypto_sign_detached(datagram.data() + kSignedSize, nullptr, datagram.data(), kSignedSize, signing);
    sodium_memzero(signing, sizeof signing);
    return datagram;
}

/// What a proof claims: the key, and the nonce that it answers.
struct Claim {
    PublicKey key;
    Nonce nonce;
};

/// The claim of a proof, unchecked; none for anything else. See IsSigned.
inline std::optional<Claim> ReadProof(std::span<const std::uint8_t> datagram) {
    if (datagram.size() != kProofSize || !StartsWith(datagram, kProofMagic)) return std::nullopt;
    Claim claim;
    const auto key = datagram.begin() + kProofMagic.size();
    std::copy(key, key + claim.key.size(), claim.key.begin());
    std::copy(key + claim.key.size(), key + claim.key.size() + claim.nonce.size(), claim.nonce.begin());
    return claim;
}

/// True when a proof was signed by the key that it claims. Costs far more than reading it: check the nonce first.
inline bool IsSigned(std::span<const std::uint8_t> proof) {
    return proof.size() == kProofSize &&
           crypto_sign_verify_detached(proof.data() + kSignedSize, proof.data(), kSignedSize,
                                       proof.data() + kProofMagic.size()) == 0;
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
