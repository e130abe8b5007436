// The event-mapper file's binary form from outside: any bytes through the
// bounded reader, then every list looked up again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<char> bytes(data, data + size);
    CQelTSEvtMapper mapper;
    mapper.Load(bytes.empty() ? nullptr : bytes.data(), static_cast<int>(bytes.size()));
    for (const auto& [key, names] : mapper.GetTable()) {
        for (const auto& [name, ids] : names)
            mapper.FindTSList(key, name);
    }
    return 0;
}
