// Fuzz target over the emblem parts list: any text parsed into the three sets.
#include <cstddef>
#include <cstdint>
#include <string>

#include "presentation/character/QelPLEmblemStuffList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CQelPLEmblemStuffList list;
    list.ParseScript(std::string(reinterpret_cast<const char*>(data), size));
    for (unsigned int type = EMBLEMTYPE_A; type <= EMBLEMTYPE_C; ++type)
        for (const auto& [number, same] : list.GetStuffList(static_cast<eEmblemType>(type)))
            if (number != same)
                return 1;
    return 0;
}
