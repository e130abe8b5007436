/*
 * Defines the RTTI object that links this condition to CQelTSCond.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckOPObject.h"

constinit const CQelTSRTTI CVyrTSCheckOPObject::s_RTTI("CVyrTSCheckOPObject", &CQelTSCond::s_RTTI);
