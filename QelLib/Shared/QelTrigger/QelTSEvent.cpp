/*
 * Defines the event's type record with CQelTSEntity's as its base.
 */
#include "QelLib/Shared/QelTrigger/QelTSEvent.h"

constinit const CQelTSRTTI CQelTSEvent::s_RTTI("CQelTSEvent", &CQelTSEntity::s_RTTI);
