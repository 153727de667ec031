/*
 * Makes random tokens and the hashes that stand for them in the database, both as hexadecimal
 * text.
 */
#include "server/Secrets.h"

#include <stdexcept>

#include <sodium.h>

#include "server/Form.h"

namespace server {
namespace {

// Repeated calls are fine: sodium_init returns 1 once it has run, and only a negative value means
// failure.
void StartSodium() {
    if (sodium_init() < 0) throw std::runtime_error("The cryptography library cannot start");
}

}  // namespace

std::string RandomToken() {
    StartSodium();
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return ToHex({reinterpret_cast<const char*>(bytes), sizeof bytes});
}

// Unkeyed and unsalted, so equal tokens give equal hashes and Call::Identify can find a token's
// row by its hash.
std::string HashToken(std::string_view token) {
    StartSodium();
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                       0);
    return ToHex({reinterpret_cast<const char*>(hash), sizeof hash});
}

}  // namespace server
