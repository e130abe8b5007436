/*
 * Carries the event's single field, mgidx, between script and member under one key; neither method
 * calls the base class.
 */
#include "VyrShared/VyrTrigger/events/VyrTSClickMob.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSClickMob::s_RTTI("CVyrTSClickMob", &CQelTSEvent::s_RTTI);

void CVyrTSClickMob::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "mgidx", mgidx);
}

void CVyrTSClickMob::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "mgidx", mgidx);
}
