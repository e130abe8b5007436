/*
 * Holds the one CVyrTSItemUpgrade type record, which refers to CQelTSEvent's.
 */
#include "VyrShared/VyrTrigger/events/VyrTSItemUpgrade.h"

constinit const CQelTSRTTI CVyrTSItemUpgrade::s_RTTI("CVyrTSItemUpgrade", &CQelTSEvent::s_RTTI);
