/*
 * Defines the static type record that GetRTTI returns for this event.
 */
#include "VyrShared/VyrTrigger/events/VyrTSColObject.h"

constinit const CQelTSRTTI CVyrTSColObject::s_RTTI("CVyrTSColObject", &CQelTSEvent::s_RTTI);
