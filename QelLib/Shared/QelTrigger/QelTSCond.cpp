/*
 * Defines the condition's type record with CQelTSEntity's as its base.
 */
#include "QelLib/Shared/QelTrigger/QelTSCond.h"

constinit const CQelTSRTTI CQelTSCond::s_RTTI("CQelTSCond", &CQelTSEntity::s_RTTI);
