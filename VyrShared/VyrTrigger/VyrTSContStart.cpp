/*
 * Defines the start container's class record, whose parent is CVyrTSContGCond, not CQelTSCont.
 */
#include "VyrShared/VyrTrigger/VyrTSContStart.h"

constinit const CQelTSRTTI CVyrTSContStart::s_RTTI("CVyrTSContStart", &CVyrTSContGCond::s_RTTI);
