/*
 * Defines the reward container's class record, with CQelTSCont's record as parent.
 */
#include "VyrShared/VyrTrigger/VyrTSContReward.h"

constinit const CQelTSRTTI CVyrTSContReward::s_RTTI("CVyrTSContReward", &CQelTSCont::s_RTTI);
