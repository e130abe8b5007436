// Fuzz target of the wire forms of positions and directions as they come in
// packets: any bytes decode to finite values in the forms' range, and a
// decoded position compressed again decodes to the same values.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "shared/rules/QelCompress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= sizeof(_compressedLocation)) {
        _compressedLocation location;
        std::memcpy(&location, data, sizeof location);
        float x, y, z;
        QelLocationDecompress(&location, &x, &y, &z);
        for (float v : {x, y, z})
            if (!std::isfinite(v) || std::fabs(v) > 83886.08f)
                std::abort();
        _compressedLocation again;
        QelLocationCompress(&again, x, y, z);
        float x2, y2, z2;
        QelLocationDecompress(&again, &x2, &y2, &z2);
        if (std::fabs(x2 - x) > 0.02f || std::fabs(y2 - y) > 0.02f || std::fabs(z2 - z) > 0.02f)
            std::abort();
        data += sizeof location;
        size -= sizeof location;
    }
    if (size >= sizeof(_compressedDirection)) {
        _compressedDirection direction;
        std::memcpy(&direction, data, sizeof direction);
        float x, y, z;
        QelDirectionDecompress(&direction, &x, &y, &z);
        for (float v : {x, y, z})
            if (!std::isfinite(v) || std::fabs(v) > 3.2768f)
                std::abort();
    }
    return 0;
}
