/*
 * Defines the CVyrTSSearchQuest type record, linked to CQelTSEvent's record.
 */
#include "VyrShared/VyrTrigger/events/VyrTSSearchQuest.h"

constinit const CQelTSRTTI CVyrTSSearchQuest::s_RTTI("CVyrTSSearchQuest", &CQelTSEvent::s_RTTI);
