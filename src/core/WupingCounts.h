#pragma once

#include <tsl/ordered_map.h>

#include "core/Wuping.h"

/// Units by item kind, in the order in which the kinds came.
using WupingCounts = tsl::ordered_map<Wuping, int>;
