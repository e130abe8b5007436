/*
 * Reads and writes four values that together name an object in a world and the two states asked of
 * it.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckObjState.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckObjState::s_RTTI("CVyrTSCheckObjState", &CQelTSCond::s_RTTI);

void CVyrTSCheckObjState::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "widx", widx);
    QelTSRead(properties, "oidx", oidx);
    QelTSRead(properties, "mstate", mstate);
    QelTSRead(properties, "osh", osh);
}

void CVyrTSCheckObjState::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    // A field added to this condition needs a line in both methods, or its value is lost between
    // load and save.
    QelTSWrite(properties, "widx", widx);
    QelTSWrite(properties, "oidx", oidx);
    QelTSWrite(properties, "mstate", mstate);
    QelTSWrite(properties, "osh", osh);
}
