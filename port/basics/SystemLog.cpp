// The system log: one write per line, so lines of several threads never mix.
#include "port/basics/SystemLog.h"

#include <cstdio>

namespace vyr {

void SystemLog(const std::string& linea)
{
    const std::string full = linea + "\n";
    std::fwrite(full.data(), 1, full.size(), stderr);
}

} // namespace vyr
