/*
 * Defines the run-time type record, whose parent is CQelTSEvtMapper rather than
 * CVyrTSNameListMapper.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMTeleport.h"

constinit const CQelTSRTTI CVyrTSEMTeleport::s_RTTI("CVyrTSEMTeleport", &CQelTSEvtMapper::s_RTTI);
