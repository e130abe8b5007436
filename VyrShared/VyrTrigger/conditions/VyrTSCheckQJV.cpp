/*
 * Transfers three numbers, an operator, a slot id and the value to compare with, between script
 * properties and fields.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckQJV.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckQJV::s_RTTI("CVyrTSCheckQJV", &CQelTSCond::s_RTTI);

void CVyrTSCheckQJV::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // None of the three is checked here, neither operator nor slot.
    QelTSRead(properties, "op", op);
    QelTSRead(properties, "qjvid", qjvid);
    QelTSRead(properties, "var", var);
}

void CVyrTSCheckQJV::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "op", op);
    QelTSWrite(properties, "qjvid", qjvid);
    QelTSWrite(properties, "var", var);
}
