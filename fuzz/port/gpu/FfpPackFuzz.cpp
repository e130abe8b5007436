// Fuzz target: the fixed-function shader pack parser on arbitrary bytes.
#include <map>
#include <string>

#include "port/gpu/RwGpuFfp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::map<std::string, rwgpu::ffp::Entry> packIndex;
    if (rwgpu::ffp::parsearPack(data, size, packIndex))
        for (const auto& [clave, e] : packIndex)
            if (uint64_t(e.offset) + e.size > size)
                __builtin_trap();
    return 0;
}
