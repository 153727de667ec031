#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A missing or broken asset. The message starts with the file and, where there is one, the line.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Faults that the game survives: one line on standard error each, and a count that fails tests and tools.
namespace Errors {

void Report(std::string_view where, std::string_view what);
int Count();
const std::string& Last();
void Clear();

}  // namespace Errors
}  // namespace engine
