/*
 * Defines the static type record that GetRTTI returns for this event.
 */
#include "VyrShared/VyrTrigger/events/VyrTSBindStone.h"

constinit const CQelTSRTTI CVyrTSBindStone::s_RTTI("CVyrTSBindStone", &CQelTSEvent::s_RTTI);
