/*
 * Passes one event type number between the script property "itype" and the field.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckSToCEvt.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckSToCEvt::s_RTTI("CVyrTSCheckSToCEvt", &CQelTSCond::s_RTTI);

void CVyrTSCheckSToCEvt::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // The number is stored as read, with no check against known event types.
    QelTSRead(properties, "itype", itype);
}

void CVyrTSCheckSToCEvt::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "itype", itype);
}
