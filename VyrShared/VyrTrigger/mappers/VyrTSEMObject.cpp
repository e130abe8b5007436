/*
 * Keys click and touch events by placed object. TableKeys lists every object in the table it is
 * given, while EventKeys uses the world index behind extra to leave out events of other worlds.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMObject.h"

#include "VyrShared/VyrTrigger/events/VyrTSClickObject.h"
#include "VyrShared/VyrTrigger/events/VyrTSColObject.h"
#include "shared/tables/ObjectTable.h"

constinit const CQelTSRTTI CVyrTSEMObject::s_RTTI("CVyrTSEMObject", &CQelTSEvtMapper::s_RTTI);

CVyrTSEMObject::CVyrTSEMObject()
    : CVyrTSTableKeyedMapper({CVyrTSClickObject::ENTITY_TYPE, CVyrTSColObject::ENTITY_TYPE})
{}

CVyrTSTableKeyedMapper::KEYS CVyrTSEMObject::TableKeys(void* table, void*)
{
    KEYS keys;
    if (auto* objects = static_cast<CObjectTable*>(table)) {
        for (auto it = objects->Begin(); it != objects->End(); ++it)
            keys.push_back(it->first);
    }
    return keys;
}

// An event of another world, or of none, lists nothing; one of this world
// lists its trigger under each of its objects.
void CVyrTSEMObject::EventKeys(const CQelTSEntity& event, void* extra, KEYS& keys) const
{
    // Without a world the value is 0xFFFFFFFF, which the next test rejects, so no event matches.
    const std::uint32_t world = extra ? *static_cast<const std::uint32_t*>(extra) : 0xFFFFFFFF;
    // Works for both entity types because they share the CVyrTSObjectIdxEvent base.
    const auto& objects = static_cast<const CVyrTSObjectIdxEvent&>(event);
    if (objects.widx == 0xFFFFFFFF || objects.widx != world)
        return;
    keys.insert(keys.end(), objects.objidx.begin(), objects.objidx.end());
}
