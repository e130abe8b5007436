// The event-mapper files' binary forms from outside: any bytes through the
// bounded reader as the keyed, the name-list and the follow-link form, then
// every list looked up again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMBindStone.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMFLink.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMRB.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<char> bytes(data, data + size);
    const char* buffer = bytes.empty() ? nullptr : bytes.data();
    const int length = static_cast<int>(bytes.size());
    CQelTSEvtMapper mapper;
    mapper.Load(buffer, length);
    for (const auto& [key, names] : mapper.GetTable()) {
        for (const auto& [name, ids] : names)
            mapper.FindTSList(key, name);
    }
    CVyrTSEMBindStone names;
    names.Load(buffer, length);
    for (const auto& [name, ids] : names.GetNameMap())
        names.FindTSList(0, name);
    CVyrTSEMRB battles;
    battles.Load(buffer, length);
    for (const auto& [name, ids] : battles.GetAllBattles())
        battles.FindTSList(CVyrTSEMRB::ALL_BATTLES, name);
    CVyrTSEMFLink links;
    links.Load(buffer, length);
    for (const auto& [questId, link] : links.GetFLinks())
        links.GetNextQuestID(questId);
    return 0;
}
