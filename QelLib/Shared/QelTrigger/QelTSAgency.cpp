/*
 * Defines the agency's type record with CQelTSUIObject's as its base.
 */
#include "QelLib/Shared/QelTrigger/QelTSAgency.h"

constinit const CQelTSRTTI CQelTSAgency::s_RTTI("CQelTSAgency", &CQelTSUIObject::s_RTTI);
