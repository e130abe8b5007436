/*
 * Carries the ten values of a broadcast message between the script properties and the action's
 * fields. Apply fills the fields from the properties and Take puts them back, with the same key
 * for a field in both directions.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActBroadMsg.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActBroadMsg::s_RTTI("CVyrTSActBroadMsg", &CQelTSAction::s_RTTI);

void CVyrTSActBroadMsg::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    // Results are not checked, so a key that cannot be read does not stop the ones after it.
    QelTSRead(properties, "et", et);
    QelTSRead(properties, "uidt", uidt);
    QelTSRead(properties, "uisht", uisht);
    QelTSRead(properties, "uibst", uibst);
    QelTSRead(properties, "uisdt", uisdt);
    QelTSRead(properties, "oc", oc);
    QelTSRead(properties, "ot", ot);
    QelTSRead(properties, "oidx", oidx);
    QelTSRead(properties, "oqtidx", oqtidx);
    QelTSRead(properties, "dt", dt);
}

void CVyrTSActBroadMsg::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    // All ten are written whatever they hold, defaults included; a new field needs a line here and
    // one in the loader.
    QelTSWrite(properties, "et", et);
    QelTSWrite(properties, "uidt", uidt);
    QelTSWrite(properties, "uisht", uisht);
    QelTSWrite(properties, "uibst", uibst);
    QelTSWrite(properties, "uisdt", uisdt);
    QelTSWrite(properties, "oc", oc);
    QelTSWrite(properties, "ot", ot);
    QelTSWrite(properties, "oidx", oidx);
    QelTSWrite(properties, "oqtidx", oqtidx);
    QelTSWrite(properties, "dt", dt);
}
