/*
 * Carries the slot number and the value to write as script properties. Loading only fills qjvid
 * and val; no state slot is touched by either method here.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActInQJV.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActInQJV::s_RTTI("CVyrTSActInQJV", &CQelTSAction::s_RTTI);

void CVyrTSActInQJV::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "qjvid", qjvid);
    QelTSRead(properties, "val", val);
}

void CVyrTSActInQJV::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "qjvid", qjvid);
    QelTSWrite(properties, "val", val);
}
