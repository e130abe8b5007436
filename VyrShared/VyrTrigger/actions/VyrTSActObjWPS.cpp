/*
 * Loads and saves the one value of this action, sid, under its own key. The base class part is
 * handled first in both directions.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActObjWPS.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActObjWPS::s_RTTI("CVyrTSActObjWPS", &CQelTSAction::s_RTTI);

void CVyrTSActObjWPS::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "sid", sid);
}

void CVyrTSActObjWPS::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "sid", sid);
}
