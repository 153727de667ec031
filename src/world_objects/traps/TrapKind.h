#pragma once

#include "core/BuildThing.h"
#include "core/Wuping.h"
#include "core/tables/Table.h"

/// What sets one kind of small or staying trap apart.
struct TrapKind {
    enum class Style {
        Single,     ///< One unit at a time.
        Several,    ///< One, or now and then two.
        Springing,  ///< One, and it snaps shut, sometimes on nothing.
    };

    /// Throws for a kind that is no such trap.
    static const TrapKind& Of(BuildThing thing);

    Style style;
    SmallTable<Wuping, int, 3> salvage;
    bool isBig = false;  ///< A small trap that lasts a little longer.
};
