/*
 * Carries the event's single field, sitype, between script and member under one key; neither
 * method calls the base class.
 */
#include "VyrShared/VyrTrigger/events/VyrTSClickSideIcon.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSClickSideIcon::s_RTTI("CVyrTSClickSideIcon", &CQelTSEvent::s_RTTI);

void CVyrTSClickSideIcon::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "sitype", sitype);
}

void CVyrTSClickSideIcon::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "sitype", sitype);
}
