#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "core/BuildThing.h"
#include "core/GameEnums.h"
#include "core/Phrase.h"
#include "core/Wuping.h"

// The tables behind BuildUtil and IconPaths, each in the order of its enumeration.

struct ItemRow {
    Wuping item;
    std::string_view icon;
    Phrase name;
    Phrase message{};  ///< What the player remarks on looking at it.
};

struct BuildRow {
    BuildThing thing;
    std::string_view icon;
    Phrase name;
    Phrase description;
};

/// A vital stat (tineng).
struct TinengRow {
    TinengChange stat;
    std::string_view icon;
    Phrase name;
    Phrase help;
};

std::span<const ItemRow> ItemRows();
std::span<const BuildRow> BuildRows();
std::span<const TinengRow> TinengRows();

/// Null for the few item kinds that are never shown by name or icon.
const ItemRow* FindRow(Wuping item);
/// These throw std::out_of_range for a number outside the enumeration.
const BuildRow& RowOf(BuildThing thing);
const TinengRow& RowOf(TinengChange stat);
