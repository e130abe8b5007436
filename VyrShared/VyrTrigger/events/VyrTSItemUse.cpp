/*
 * Moves the item index and the target test between the event and its script properties. Reading
 * and writing cover the same three keys, so a field added to one method belongs in the other.
 */
#include "VyrShared/VyrTrigger/events/VyrTSItemUse.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSItemUse::s_RTTI("CVyrTSItemUse", &CQelTSEvent::s_RTTI);

void CVyrTSItemUse::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "idx", idx);
    QelTSRead(properties, "ttype", ttype);
    QelTSRead(properties, "tidx", tidx);
}

void CVyrTSItemUse::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "idx", idx);
    QelTSWrite(properties, "ttype", ttype);
    QelTSWrite(properties, "tidx", tidx);
}
