#pragma once

#include <stdexcept>

/// A save file could not be opened, read or written. The text is one line, fit to show.
class DatabaseError : public std::runtime_error {
public:
    /// What the player can do something about.
    enum class Cause { Other, DiskFull, ReadOnly, Damaged };

    explicit DatabaseError(const std::string& what, bool damaged = false)
        : DatabaseError(what, damaged ? Cause::Damaged : Cause::Other) {}
    DatabaseError(const std::string& what, Cause cause) : runtime_error(what), cause(cause) {}

    /// The file's content is at fault, rather than the disk or the permissions.
    bool IsDamaged() const { return cause == Cause::Damaged; }
    Cause GetCause() const { return cause; }

private:
    Cause cause;
};
