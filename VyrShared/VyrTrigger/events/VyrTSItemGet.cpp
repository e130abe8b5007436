/*
 * Loads and saves the item index of the event; both directions share the key idx, which the
 * factory registers too.
 */
#include "VyrShared/VyrTrigger/events/VyrTSItemGet.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSItemGet::s_RTTI("CVyrTSItemGet", &CQelTSEvent::s_RTTI);

void CVyrTSItemGet::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "idx", idx);
}

void CVyrTSItemGet::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "idx", idx);
}
