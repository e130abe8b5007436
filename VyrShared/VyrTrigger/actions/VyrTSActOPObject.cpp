/*
 * Loads and saves an object operation: the apply switch, its time and its table index.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActOPObject.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActOPObject::s_RTTI("CVyrTSActOPObject", &CQelTSAction::s_RTTI);

void CVyrTSActOPObject::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "apply", apply);
    QelTSRead(properties, "time", time);
    QelTSRead(properties, "tblidx", tblidx);
}

void CVyrTSActOPObject::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "apply", apply);
    // The time is written for both directions of the switch, so taking an operation back keeps its
    // time in the script too.
    QelTSWrite(properties, "time", time);
    QelTSWrite(properties, "tblidx", tblidx);
}
