/*
 * Defines the CVyrTSLevelCheck type record and ties it to CQelTSEvent.
 */
#include "VyrShared/VyrTrigger/events/VyrTSLevelCheck.h"

constinit const CQelTSRTTI CVyrTSLevelCheck::s_RTTI("CVyrTSLevelCheck", &CQelTSEvent::s_RTTI);
