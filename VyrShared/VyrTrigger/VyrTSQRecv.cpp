/*
 * Defines the quest receiver's runtime type record, chained to its base's.
 */
#include "VyrShared/VyrTrigger/VyrTSQRecv.h"

constinit const CQelTSRTTI CVyrTSQRecv::s_RTTI("CVyrTSQRecv", &CVyrTSTRecv::s_RTTI);
