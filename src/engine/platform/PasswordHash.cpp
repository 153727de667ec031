/*
 * Makes and checks password records with libsodium, starting the library before either, which does
 * no harm when it already runs.
 */
#include "engine/platform/PasswordHash.h"

#include <stdexcept>

#include <sodium.h>

namespace engine {
namespace {

// Argon2id at the lowest cost that is commonly advised, since a button waits for it.
constexpr unsigned long long kPasses = 2;
constexpr size_t kMemoryBytes = size_t{19} << 20;

// `sodium_init` gives 1 when it was started before, so only a negative result is a failure.
void StartSodium() {
    if (sodium_init() < 0) throw std::runtime_error("The cryptography library cannot start");
}

}  // namespace

std::string HashPassword(std::string_view password) {
    StartSodium();
    const std::string text(password);
    char record[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(record, text.c_str(), text.size(), kPasses, kMemoryBytes) != 0) {
        throw std::runtime_error("There is not enough memory to hash a password");
    }
    return record;
}

bool PasswordMatches(const std::string& record, std::string_view password) {
    StartSodium();
    const std::string text(password);
    // The record names its own salt and costs, so records made before a change of the constants
    // above still match.
    return crypto_pwhash_str_verify(record.c_str(), text.c_str(), text.size()) == 0;
}

}  // namespace engine
