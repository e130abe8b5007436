/*
 * Removes one trigger set's lists by visiting every key in turn.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSKeyedMapper.h"

bool CVyrTSKeyedMapper::DelBuildData(const std::string& name)
{
    for (auto& [key, names] : m_mapTSList)
        names.erase(name);
    return true;
}
