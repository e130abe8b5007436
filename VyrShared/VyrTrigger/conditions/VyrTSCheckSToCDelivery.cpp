/*
 * Loads and saves three pairs of item index and count, each field under its own numbered key.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckSToCDelivery.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckSToCDelivery::s_RTTI("CVyrTSCheckSToCDelivery", &CQelTSCond::s_RTTI);

void CVyrTSCheckSToCDelivery::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // The digit ties an index to its count: iidx0 belongs with icnt0. Crossing digits would attach
    // a count to another item.
    QelTSRead(properties, "iidx0", iidx0);
    QelTSRead(properties, "icnt0", icnt0);
    QelTSRead(properties, "iidx1", iidx1);
    QelTSRead(properties, "icnt1", icnt1);
    QelTSRead(properties, "iidx2", iidx2);
    QelTSRead(properties, "icnt2", icnt2);
}

void CVyrTSCheckSToCDelivery::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    // Unused pairs go through the same calls as used ones.
    QelTSWrite(properties, "iidx0", iidx0);
    QelTSWrite(properties, "icnt0", icnt0);
    QelTSWrite(properties, "iidx1", iidx1);
    QelTSWrite(properties, "icnt1", icnt1);
    QelTSWrite(properties, "iidx2", iidx2);
    QelTSWrite(properties, "icnt2", icnt2);
}
