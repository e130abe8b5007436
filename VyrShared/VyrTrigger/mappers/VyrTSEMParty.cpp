/*
 * Defines the RTTI record, whose parent is CQelTSEvtMapper instead of the direct base.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMParty.h"

constinit const CQelTSRTTI CVyrTSEMParty::s_RTTI("CVyrTSEMParty", &CQelTSEvtMapper::s_RTTI);
