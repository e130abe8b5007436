#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"

#include <cstring>

void CVyrTSCompleteQInfo::SetCompletedQInfo(const sCOMPLETE_QUEST_INFO& info)
{
    std::memcpy(m_arInfo.data(), info.abyQCInfo, m_arInfo.size());
}
