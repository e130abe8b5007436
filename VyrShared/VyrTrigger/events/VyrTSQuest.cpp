/*
 * Provides the type record of CVyrTSQuest, linked to the CQelTSEvent one.
 */
#include "VyrShared/VyrTrigger/events/VyrTSQuest.h"

constinit const CQelTSRTTI CVyrTSQuest::s_RTTI("CVyrTSQuest", &CQelTSEvent::s_RTTI);
