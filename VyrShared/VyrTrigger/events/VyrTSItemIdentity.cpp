/*
 * Supplies the type record behind GetRTTI, linked to the CQelTSEvent record.
 */
#include "VyrShared/VyrTrigger/events/VyrTSItemIdentity.h"

constinit const CQelTSRTTI CVyrTSItemIdentity::s_RTTI("CVyrTSItemIdentity", &CQelTSEvent::s_RTTI);
