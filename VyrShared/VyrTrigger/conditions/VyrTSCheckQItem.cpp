/*
 * Transfers the comparison mode, item index and count between script properties and fields.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckQItem.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckQItem::s_RTTI("CVyrTSCheckQItem", &CQelTSCond::s_RTTI);

void CVyrTSCheckQItem::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // The mode is stored without a range check, so a value outside 0 to 2 also reaches the field.
    QelTSRead(properties, "ct", ct);
    QelTSRead(properties, "iidx", iidx);
    QelTSRead(properties, "icnt", icnt);
}

void CVyrTSCheckQItem::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "ct", ct);
    QelTSWrite(properties, "iidx", iidx);
    QelTSWrite(properties, "icnt", icnt);
}
