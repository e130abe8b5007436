/*
 * Defines the CVyrTSTolvar RTTI record, constant-initialised, with CQelTSEvent as parent.
 */
#include "VyrShared/VyrTrigger/events/VyrTSTolvar.h"

constinit const CQelTSRTTI CVyrTSTolvar::s_RTTI("CVyrTSTolvar", &CQelTSEvent::s_RTTI);
