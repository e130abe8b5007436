// Bytes done, bytes in all and elapsed time as "x de y MB · v MB/s · faltan t".
#include "port/download/FormatearAvance.h"
#include <algorithm>
#include <cstdio>

namespace vyr {

std::string FormatearAvance(int64_t made, int64_t total, double seconds)
{
    const double mb = 1048576.0;
    const double s = seconds < 0.001 ? 0.001 : seconds;
    const double v = double(made) / s;
    char firstLine[160];
    std::snprintf(firstLine, sizeof firstLine, "%.0f de %.0f MB  \xC2\xB7  %.1f MB/s  \xC2\xB7  faltan ",
                  double(made) / mb, double(total) / mb, v / mb);
    const long long r = static_cast<long long>(double(total - made) / std::max(v, 1.0));
    char second[48];
    if (r < 60)
        std::snprintf(second, sizeof second, "%lld s", r);
    else if (r < 3600)
        std::snprintf(second, sizeof second, "%lld min", r / 60);
    else
        std::snprintf(second, sizeof second, "%lld h %lld min", r / 3600, (r % 3600) / 60);
    return std::string(firstLine) + second;
}

} // namespace vyr
