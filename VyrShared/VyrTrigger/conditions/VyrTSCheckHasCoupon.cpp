/*
 * Defines the RTTI object that links this condition to CQelTSCond.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckHasCoupon.h"

constinit const CQelTSRTTI CVyrTSCheckHasCoupon::s_RTTI("CVyrTSCheckHasCoupon", &CQelTSCond::s_RTTI);
