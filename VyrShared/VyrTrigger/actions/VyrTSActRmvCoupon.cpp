/*
 * Defines the type record that ties CVyrTSActRmvCoupon to its base CQelTSAction.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActRmvCoupon.h"

constinit const CQelTSRTTI CVyrTSActRmvCoupon::s_RTTI("CVyrTSActRmvCoupon", &CQelTSAction::s_RTTI);
