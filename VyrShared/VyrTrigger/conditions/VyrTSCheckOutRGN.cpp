/*
 * Moves a world index and a circle on the x and z axes between script properties and fields.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckOutRGN.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckOutRGN::s_RTTI("CVyrTSCheckOutRGN", &CQelTSCond::s_RTTI);

void CVyrTSCheckOutRGN::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "widx", widx);
    // Centre and radius are floats read one by one; nothing here checks that the radius is
    // positive.
    QelTSRead(properties, "fx", fx);
    QelTSRead(properties, "fz", fz);
    QelTSRead(properties, "fr", fr);
}

void CVyrTSCheckOutRGN::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "widx", widx);
    QelTSWrite(properties, "fx", fx);
    QelTSWrite(properties, "fz", fz);
    QelTSWrite(properties, "fr", fr);
}
