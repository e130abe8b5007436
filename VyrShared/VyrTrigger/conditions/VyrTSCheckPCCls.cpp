/*
 * Loads and saves the class mask as a single number under the key "clsflg".
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckPCCls.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckPCCls::s_RTTI("CVyrTSCheckPCCls", &CQelTSCond::s_RTTI);

void CVyrTSCheckPCCls::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // The mask is stored whole, without checking its bits against existing classes.
    QelTSRead(properties, "clsflg", clsflg);
}

void CVyrTSCheckPCCls::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "clsflg", clsflg);
}
