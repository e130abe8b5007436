// The system log: one write per line, so lines of several threads never mix.
#include "port/basics/SystemLog.h"

#include <cstdio>

namespace vyr {

void SystemLog(const std::string& linea)
{
    const std::string completa = linea + "\n";
    std::fwrite(completa.data(), 1, completa.size(), stderr);
}

} // namespace vyr
