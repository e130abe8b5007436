/*
 * Defines the RTTI record, which gives CQelTSEvtMapper as parent, not CVyrTSNameListMapper.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMLevelCheck.h"

constinit const CQelTSRTTI CVyrTSEMLevelCheck::s_RTTI("CVyrTSEMLevelCheck", &CQelTSEvtMapper::s_RTTI);
