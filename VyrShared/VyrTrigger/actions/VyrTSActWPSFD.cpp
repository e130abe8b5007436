/*
 * Loads and saves the sid and taid of this dungeon script action, each time after the base class
 * has handled its own part.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActWPSFD.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActWPSFD::s_RTTI("CVyrTSActWPSFD", &CQelTSAction::s_RTTI);

void CVyrTSActWPSFD::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "sid", sid);
    // Read here as well as running the base call, because this class keeps taid in a separate
    // field.
    QelTSRead(properties, "taid", taid);
}

void CVyrTSActWPSFD::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "sid", sid);
    QelTSWrite(properties, "taid", taid);
}
