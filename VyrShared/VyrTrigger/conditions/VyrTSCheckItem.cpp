/*
 * Transfers an item index and the wanted count between script properties and fields.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckItem.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckItem::s_RTTI("CVyrTSCheckItem", &CQelTSCond::s_RTTI);

void CVyrTSCheckItem::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "iidx", iidx);
    // The count is signed while the index is not, so the two reads go to different integer types.
    QelTSRead(properties, "icnt", icnt);
}

void CVyrTSCheckItem::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "iidx", iidx);
    QelTSWrite(properties, "icnt", icnt);
}
