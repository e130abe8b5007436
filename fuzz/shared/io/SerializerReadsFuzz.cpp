// Outside bytes loaded into a file serializer and read back by a sequence of
// reads that the bytes themselves choose.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shared/io/QelFileSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte is the step count and size - 1 is a divisor below, so at least two bytes are
    // needed.
    if (size < 2 || size > (1u << 20))
        return 0;
    size_t steps = data[0] % 64;
    CQelFileSerializer s(64, 0);
    if (!s.LoadFile(reinterpret_cast<const char*>(data) + 1, int(size - 1), false, nullptr))
        return 0;
    CQelSerializer destino(16, 16);
    for (size_t i = 0; i < steps && !s.IsEmpty(); ++i) {
        char c;
        unsigned char uc;
        unsigned short us;
        int n;
        unsigned int u;
        float f;
        std::string t;
        char raw[32];
        // The payload bytes double as the choice of read and wrap around: with size 4, steps 0 to
        // 3 use data[1], data[2], data[3], data[1].
        switch (data[1 + i % (size - 1)] % 10) {
        case 0: s >> c; break;
        case 1: s >> uc; break;
        case 2: s >> us; break;
        case 3: s >> n; break;
        case 4: s >> u; break;
        case 5: s >> f; break;
        case 6: s >> t; break;
        // The remainder by 33 gives 0 to 32, so a read can fill raw but not pass its end.
        case 7: s.Out(raw, int(data[i % size] % (sizeof raw + 1))); break;
        // A byte less 8 gives -8 to 247, so negative lengths are tried as well.
        case 8: s.Out(destino, int(data[i % size]) - 8); break;
        default: s.CheckOutBuffer(int(data[i % size]) - 16); break;
        }
    }
    return 0;
}
