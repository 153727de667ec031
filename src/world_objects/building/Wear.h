#pragma once

#include "core/records/PlaceSave.h"

/// The age of a thing that wears out, in days. Damage ages it by moving the day of its making back.
struct Wear {
    int lastPutDay = 0;
    int checkPutDay = 0;  ///< The last day on which it was looked at.

    static Wear From(const PlaceSave& record);
    void Write(PlaceSave& record) const {
        record.lastPutDay = lastPutDay;
        record.checkPutDay = checkPutDay;
    }

    int Age() const { return checkPutDay - lastPutDay; }
    /// Takes a day from a save or the partner, within a range in which no sum of days overflows.
    void SetPutDay(int day);
    void Damage(int days);
    /// It was made today.
    void Begin();
    /// Moves on to today; true once for each new day.
    bool NewDay();
};
