/*
 * Defines the end container's class record, with CQelTSCont's record as parent.
 */
#include "VyrShared/VyrTrigger/VyrTSContEnd.h"

constinit const CQelTSRTTI CVyrTSContEnd::s_RTTI("CVyrTSContEnd", &CQelTSCont::s_RTTI);
