#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

namespace bench {

using Figures = tsl::ordered_map<std::string, double>;

/// One "name value" line for each.
void Print(const Figures& figures);

/// A measurement in a process of its own, so that it finds nothing cached and has its memory to itself.
class Child {
public:
    /// Starts a program that lies beside this one and prints figures.
    Child(const std::string& program, const std::string& arguments);

    /// Waits for its end. A figure named "x_at", a reading of the wall clock, becomes "x_ms" since the start. Throws
    /// if it failed.
    Figures Finish();

private:
    std::string command;
    double startedAt;
    std::unique_ptr<FILE, int (*)(FILE*)> output;
};

}  // namespace bench
