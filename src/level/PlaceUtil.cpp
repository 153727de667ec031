#include "level/PlaceUtil.h"

#include <array>

#include "level/BasePlace.h"
#include "levels/Places.h"

std::unique_ptr<BasePlace> PlaceUtil::LoadPlaceData(int level) {
    constexpr std::array kPlaces = {Place1, Place2, Place3, Place4,  Place5,  Place6,
                                    Place7, Place8, Place9, Place10, Place11, Place12};
    if (level < 1 || level > std::ssize(kPlaces)) return nullptr;
    return std::make_unique<BasePlace>(level, kPlaces[level - 1]());
}
