/*
 * Defines the type record of CVyrTSFreeBattle, linked to that of CQelTSEvent.
 */
#include "VyrShared/VyrTrigger/events/VyrTSFreeBattle.h"

constinit const CQelTSRTTI CVyrTSFreeBattle::s_RTTI("CVyrTSFreeBattle", &CQelTSEvent::s_RTTI);
