/*
 * Transfers the two level bounds between script properties and fields.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckLvl.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckLvl::s_RTTI("CVyrTSCheckLvl", &CQelTSCond::s_RTTI);

void CVyrTSCheckLvl::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // The bounds are read independently and are not compared, so a minimum above the maximum is
    // stored as it stands.
    QelTSRead(properties, "minlvl", minlvl);
    QelTSRead(properties, "maxlvl", maxlvl);
}

void CVyrTSCheckLvl::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "minlvl", minlvl);
    QelTSWrite(properties, "maxlvl", maxlvl);
}
