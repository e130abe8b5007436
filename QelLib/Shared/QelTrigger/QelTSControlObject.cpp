/*
 * Defines the root type record, which has no base.
 */
#include "QelLib/Shared/QelTrigger/QelTSControlObject.h"

constinit const CQelTSRTTI CQelTSControlObject::s_RTTI("CQelTSControlObject", nullptr);
