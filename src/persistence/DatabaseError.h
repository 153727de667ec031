#pragma once

#include <stdexcept>

/// A save file could not be opened, read or written. The text is one line, fit to show.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& what, bool damaged = false) : runtime_error(what), damaged(damaged) {}

    /// The file's content is at fault, rather than the disk or the permissions.
    bool IsDamaged() const { return damaged; }

private:
    bool damaged;
};
