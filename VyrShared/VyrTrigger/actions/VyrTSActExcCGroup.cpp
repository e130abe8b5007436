/*
 * Loads and saves the rtype switch and the group id of a container group action.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActExcCGroup.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActExcCGroup::s_RTTI("CVyrTSActExcCGroup", &CQelTSAction::s_RTTI);

void CVyrTSActExcCGroup::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "rtype", rtype);
    QelTSRead(properties, "gid", gid);
}

void CVyrTSActExcCGroup::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    // A false rtype does not shorten the record: gid is written in both cases.
    QelTSWrite(properties, "rtype", rtype);
    QelTSWrite(properties, "gid", gid);
}
