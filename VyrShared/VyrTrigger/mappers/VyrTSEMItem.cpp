/*
 * Files four kinds of item event under one key space, the item index. The constructor tells the
 * base which entity types to take, and KeyOf reads the index from each.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMItem.h"

#include "VyrShared/VyrTrigger/events/VyrTSItemUse.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemGet.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemEquip.h"
#include "VyrShared/VyrTrigger/events/VyrTSScoutUse.h"

constinit const CQelTSRTTI CVyrTSEMItem::s_RTTI("CVyrTSEMItem", &CQelTSEvtMapper::s_RTTI);

CVyrTSEMItem::CVyrTSEMItem()
    : CVyrTSEntityKeyedMapper({CVyrTSItemUse::ENTITY_TYPE, CVyrTSItemGet::ENTITY_TYPE, CVyrTSItemEquip::ENTITY_TYPE,
                               CVyrTSScoutUse::ENTITY_TYPE})
{}

std::uint32_t CVyrTSEMItem::KeyOf(const CQelTSEntity& event) const
{
    // The four events keep their item index alike.
    switch (event.GetEntityType()) {
    case CVyrTSItemUse::ENTITY_TYPE: return static_cast<const CVyrTSItemUse&>(event).idx;
    case CVyrTSItemGet::ENTITY_TYPE: return static_cast<const CVyrTSItemGet&>(event).idx;
    case CVyrTSItemEquip::ENTITY_TYPE: return static_cast<const CVyrTSItemEquip&>(event).idx;
    // Every type without a case is cast to CVyrTSScoutUse, so a type added to the constructor's
    // list needs its own case here.
    default: return static_cast<const CVyrTSScoutUse&>(event).idx;
    }
}
