/*
 * Loads and saves an escort action's two switches and two numbers as named script properties,
 * after the base class part.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActEscort.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActEscort::s_RTTI("CVyrTSActEscort", &CQelTSAction::s_RTTI);

void CVyrTSActEscort::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "start", start);
    QelTSRead(properties, "etype", etype);
    QelTSRead(properties, "tsshare", tsshare);
    QelTSRead(properties, "tblidx", tblidx);
}

void CVyrTSActEscort::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    // All four keys are written whether start is true or false, so an action that ends an escort
    // keeps its etype too.
    QelTSWrite(properties, "start", start);
    QelTSWrite(properties, "etype", etype);
    QelTSWrite(properties, "tsshare", tsshare);
    QelTSWrite(properties, "tblidx", tblidx);
}
