#pragma once

#include "engine/render/Renderer.h"

/// Ground, Default and Front, drawn in that order.
using SortingLayers = engine::SortingLayer;
