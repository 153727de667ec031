#pragma once

#include <fstream>

#include <unistd.h>

namespace bench {

/// What this process has in memory now, in megabytes.
struct Memory {
    double resident = 0;
    double own = 0;  ///< Without the code of libraries and other files, which all processes share.

    static Memory Now() {
        double pages = 0, residentPages = 0, sharedPages = 0;
        std::ifstream("/proc/self/statm") >> pages >> residentPages >> sharedPages;
        const double page = getpagesize() / (1024. * 1024.);
        return {residentPages * page, (residentPages - sharedPages) * page};
    }
};

}  // namespace bench
