/*
 * Defines the static type record that GetRTTI returns for this event.
 */
#include "VyrShared/VyrTrigger/events/VyrTSClickObject.h"

constinit const CQelTSRTTI CVyrTSClickObject::s_RTTI("CVyrTSClickObject", &CQelTSEvent::s_RTTI);
