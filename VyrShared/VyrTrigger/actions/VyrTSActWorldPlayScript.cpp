/*
 * Moves start, uof and sid between the action and its script properties, with loading and saving
 * as mirror images that share the same keys.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActWorldPlayScript.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActWorldPlayScript::s_RTTI("CVyrTSActWorldPlayScript", &CQelTSAction::s_RTTI);

void CVyrTSActWorldPlayScript::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // The class name in front bypasses virtual dispatch; a plain call would enter this override
    // again without end.
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "start", start);
    QelTSRead(properties, "uof", uof);
    QelTSRead(properties, "sid", sid);
}

void CVyrTSActWorldPlayScript::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    // Keys must stay spelled as in the loading method, or a saved value would not be found again.
    QelTSWrite(properties, "start", start);
    QelTSWrite(properties, "uof", uof);
    QelTSWrite(properties, "sid", sid);
}
