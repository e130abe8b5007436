/*
 * Loads and stores the information type of CVyrTSActVURInfoShow, base class first.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActVURInfoShow.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActVURInfoShow::s_RTTI("CVyrTSActVURInfoShow", &CQelTSAction::s_RTTI);

void CVyrTSActVURInfoShow::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    // The value is taken as read, without a check against known types.
    QelTSRead(properties, "itype", itype);
}

void CVyrTSActVURInfoShow::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "itype", itype);
}
