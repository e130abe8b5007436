/*
 * Defines the teleport event's RTTI record, linked to CQelTSEvent as parent.
 */
#include "VyrShared/VyrTrigger/events/VyrTSTeleport.h"

constinit const CQelTSRTTI CVyrTSTeleport::s_RTTI("CVyrTSTeleport", &CQelTSEvent::s_RTTI);
