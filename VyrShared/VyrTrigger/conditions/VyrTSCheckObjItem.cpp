/*
 * Passes one 16-bit id between the script property "tid" and the field.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckObjItem.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckObjItem::s_RTTI("CVyrTSCheckObjItem", &CQelTSCond::s_RTTI);

void CVyrTSCheckObjItem::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // The same key is used for writing, so a saved id is found on the next load.
    QelTSRead(properties, "tid", tid);
}

void CVyrTSCheckObjItem::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "tid", tid);
}
