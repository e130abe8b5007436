/*
 * Transfers the lower and upper reputation bounds between script properties and fields.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckReputation.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckReputation::s_RTTI("CVyrTSCheckReputation", &CQelTSCond::s_RTTI);

void CVyrTSCheckReputation::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // Each bound has its own key; their order is not checked, and neither is swapped or clamped.
    QelTSRead(properties, "minrt", minrt);
    QelTSRead(properties, "maxrt", maxrt);
}

void CVyrTSCheckReputation::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "minrt", minrt);
    QelTSWrite(properties, "maxrt", maxrt);
}
