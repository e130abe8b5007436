#include "VyrShared/VyrTrigger/events/VyrTSQuiboMix.h"

// The address of this record, not a copy, identifies the type.
constinit const CQelTSRTTI CVyrTSQuiboMix::s_RTTI("CVyrTSQuiboMix", &CQelTSEvent::s_RTTI);
