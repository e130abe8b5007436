// The resident memory of the bench program, in MB, as the kernel counts it.
#pragma once

#include <unistd.h>

#include <fstream>

namespace vyr_bench {
inline double ResidentMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
} // namespace vyr_bench
