/*
 * Defines the RTTI record; its parent is CQelTSEvtMapper, not the direct base
 * CVyrTSNameListMapper.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMBindStone.h"

constinit const CQelTSRTTI CVyrTSEMBindStone::s_RTTI("CVyrTSEMBindStone", &CQelTSEvtMapper::s_RTTI);
