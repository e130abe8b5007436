/*
 * Exchanges idx with the script properties, using one key for reading and writing so that a saved
 * event loads back alike.
 */
#include "VyrShared/VyrTrigger/events/VyrTSItemEquip.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSItemEquip::s_RTTI("CVyrTSItemEquip", &CQelTSEvent::s_RTTI);

void CVyrTSItemEquip::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "idx", idx);
}

void CVyrTSItemEquip::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "idx", idx);
}
