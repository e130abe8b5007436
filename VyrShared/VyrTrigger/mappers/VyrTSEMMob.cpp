/*
 * Keys monster clicks by group: TableKeys collects the groups found in the monster table, and
 * EventKeys gives the group a click event names, so both must use the same kind of index.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMMob.h"

#include <set>

#include "VyrShared/VyrTrigger/events/VyrTSClickMob.h"
#include "shared/tables/MobTable.h"

constinit const CQelTSRTTI CVyrTSEMMob::s_RTTI("CVyrTSEMMob", &CQelTSEvtMapper::s_RTTI);

CVyrTSEMMob::CVyrTSEMMob() : CVyrTSTableKeyedMapper({CVyrTSClickMob::ENTITY_TYPE}) {}

// A group shared by many monsters is one key.
CVyrTSTableKeyedMapper::KEYS CVyrTSEMMob::TableKeys(void* table, void*)
{
    std::set<std::uint32_t> groups;
    if (auto* mobs = static_cast<CMobTable*>(table)) {
        for (auto it = mobs->Begin(); it != mobs->End(); ++it)
            groups.insert(static_cast<const sMOB_TBLDAT*>(it->second)->dwMobGroup);
    }
    // The set makes the keys unique and ascending; a null table gives none.
    return KEYS(groups.begin(), groups.end());
}

void CVyrTSEMMob::EventKeys(const CQelTSEntity& event, void*, KEYS& keys) const
{
    keys.push_back(static_cast<const CVyrTSClickMob&>(event).mgidx);
}
