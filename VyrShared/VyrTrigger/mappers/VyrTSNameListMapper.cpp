/*
 * Keeps one id list per trigger-set name, filled either by a build or from the name-list form.
 * Lookups, saving and deletion work on that same map.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMStartEventRecv.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListForm.h"

const CQelTSEvtMapper::TS_LIST* CVyrTSNameListMapper::FindTSList(unsigned int, const std::string& name) const
{
    const auto it = m_mapName.find(name);
    // Null means the name is unknown; a name built without matching triggers gives an empty list
    // instead.
    return it == m_mapName.end() ? nullptr : &it->second;
}

bool CVyrTSNameListMapper::Load(const char* path)
{
    return VyrTSLoadNameList(path, m_mapName);
}

bool CVyrTSNameListMapper::Load(const void* buffer, int size)
{
    return VyrTSReadNameList(buffer, size, m_mapName);
}

bool CVyrTSNameListMapper::Save(const char* path)
{
    return VyrTSSaveNameList(path, m_mapName);
}

bool CVyrTSNameListMapper::AddBuildData(const std::string& name, const TRIGGER_MAP& triggers, void*, void*)
{
    // Ids are appended, so building a name again without DelBuildData in between lists its
    // triggers twice.
    TS_LIST& list = m_mapName[name];
    CVyrTSEMStartEventRecv recv({m_uiEventType});
    for (const auto& [id, trigger] : triggers) {
        if (trigger && !recv.FindStartEvents(*trigger).empty())
            list.push_back(id);
    }
    return true;
}

bool CVyrTSNameListMapper::DelBuildData(const std::string& name)
{
    m_mapName.erase(name);
    return true;
}
