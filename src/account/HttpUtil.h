#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Sequence.h"

namespace HttpUtil {

/// Every byte as "%" and two lower-case digits.
std::string UrlEncode(std::string_view text);
/// Calls back once, with the reply's text or with none when the transfer failed.
engine::Sequence HttpGet(std::string url, std::function<void(std::optional<std::string>)> callback);

}  // namespace HttpUtil
