/*
 * Loads and saves the file name of a camera direction. The name is kept as text and no file is
 * opened by either method here.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActOPCam.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActOPCam::s_RTTI("CVyrTSActOPCam", &CQelTSAction::s_RTTI);

void CVyrTSActOPCam::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "fname", fname);
}

void CVyrTSActOPCam::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "fname", fname);
}
