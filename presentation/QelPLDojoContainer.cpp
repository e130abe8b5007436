// Dojo entries made on first write.
#include "presentation/QelPLDojoContainer.h"

#include "core/RwsDebugStream.h"

// Level and emblem writes meet in Write, which makes a missing entry; GetDojo uses find, so asking
// never adds one.
void CQelPLDojoContainer::SetDojo(int id, int level, sEmblemFactor* emblem)
{
    if (id < 0)
        RWS_ASSERT(false, "iID >= 0 Failed");
    Write(id, level, emblem);
}

void CQelPLDojoContainer::Write(int id, int level, const sEmblemFactor* emblem)
{
    SQelPLDojoProp& prop = m_mapDojo[id];
    prop.iLevel = level;
    // A null emblem keeps the stored one, or the default in a new entry.
    if (emblem)
        prop.sEmblem = *emblem;
}

bool CQelPLDojoContainer::GetDojo(int id, SQelPLDojoProp* prop) const
{
    const auto it = m_mapDojo.find(id);
    if (it == m_mapDojo.end())
        return false;
    if (prop)
        *prop = it->second;
    return true;
}
