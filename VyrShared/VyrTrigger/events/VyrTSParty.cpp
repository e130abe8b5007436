/*
 * Defines the CVyrTSParty type record, with CQelTSEvent's as its link.
 */
#include "VyrShared/VyrTrigger/events/VyrTSParty.h"

constinit const CQelTSRTTI CVyrTSParty::s_RTTI("CVyrTSParty", &CQelTSEvent::s_RTTI);
