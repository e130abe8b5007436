/*
 * Defines the RTTI record; the parent named is CQelTSEvtMapper, not CVyrTSNameListMapper.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMQuiboMix.h"

constinit const CQelTSRTTI CVyrTSEMQuiboMix::s_RTTI("CVyrTSEMQuiboMix", &CQelTSEvtMapper::s_RTTI);
