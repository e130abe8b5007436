/*
 * Keeps rank battle triggers in two forms: the base class keys them by battle index through KeyOf,
 * while OnFound gathers them by name for all battles. Loading and saving handle the second form
 * only.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMRB.h"

#include "VyrShared/VyrTrigger/events/VyrTSRB.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListForm.h"

constinit const CQelTSRTTI CVyrTSEMRB::s_RTTI("CVyrTSEMRB", &CQelTSEvtMapper::s_RTTI);

CVyrTSEMRB::CVyrTSEMRB() : CVyrTSEntityKeyedMapper({CVyrTSRB::ENTITY_TYPE}) {}

const CQelTSEvtMapper::TS_LIST* CVyrTSEMRB::FindTSList(unsigned int key, const std::string& name) const
{
    if (key != ALL_BATTLES)
        return CVyrTSEntityKeyedMapper::FindTSList(key, name);
    const auto it = m_mapAllBattles.find(name);
    // The pointer leads into the map, so it must not be kept once that entry is removed.
    return it == m_mapAllBattles.end() ? nullptr : &it->second;
}

bool CVyrTSEMRB::Load(const char* path)
{
    return VyrTSLoadNameList(path, m_mapAllBattles);
}

bool CVyrTSEMRB::Load(const void* buffer, int size)
{
    return VyrTSReadNameList(buffer, size, m_mapAllBattles);
}

bool CVyrTSEMRB::Save(const char* path)
{
    return VyrTSSaveNameList(path, m_mapAllBattles);
}

std::uint32_t CVyrTSEMRB::KeyOf(const CQelTSEntity& event) const
{
    return static_cast<const CVyrTSRB&>(event).idx;
}

void CVyrTSEMRB::OnFound(const std::string& name, unsigned short triggerId)
{
    // The first trigger for a name creates its list; repeated ids are kept.
    m_mapAllBattles[name].push_back(triggerId);
}
