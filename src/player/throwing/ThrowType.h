#pragma once

/// Landed and broken projectiles by their number on the wire: stone, bamboo fork, arrow.
enum class ThrowType { Stone = 1, Zuzi, Arrow };
