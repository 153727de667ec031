#pragma once

#include <memory>

class BasePlace;

namespace PlaceUtil {

/// A new definition of level 1 to 12; null for the training level and any other number.
std::unique_ptr<BasePlace> LoadPlaceData(int level);

}  // namespace PlaceUtil
