/*
 * Carries dotype between the event and its script properties under one key, which the factory also
 * registers, so a rename touches all three.
 */
#include "VyrShared/VyrTrigger/events/VyrTSDialogOpen.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSDialogOpen::s_RTTI("CVyrTSDialogOpen", &CQelTSEvent::s_RTTI);

void CVyrTSDialogOpen::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "dotype", dotype);
}

void CVyrTSDialogOpen::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "dotype", dotype);
}
