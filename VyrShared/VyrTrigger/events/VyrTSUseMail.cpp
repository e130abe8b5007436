/*
 * Defines the use-mail event's RTTI record, with CQelTSEvent as its parent.
 */
#include "VyrShared/VyrTrigger/events/VyrTSUseMail.h"

constinit const CQelTSRTTI CVyrTSUseMail::s_RTTI("CVyrTSUseMail", &CQelTSEvent::s_RTTI);
