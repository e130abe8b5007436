/*
 * Defines the type record that chains CQelTSRecv to CQelTSUIObject's record.
 */
#include "QelLib/Shared/QelTrigger/QelTSRecv.h"

constinit const CQelTSRTTI CQelTSRecv::s_RTTI("CQelTSRecv", &CQelTSUIObject::s_RTTI);
