#pragma once

#include <string>

#include "maps/MapBuilder.h"

/// The level map that the player unfolds, as SVG: the layers of the description's `picture`, from back to front.
std::string DrawMapPicture(const MapBuilder& map, const engine::Node& layers);
