/*
 * Defines the RTTI record, with its parent link going directly to CQelTSEvtMapper.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMQuest.h"

constinit const CQelTSRTTI CVyrTSEMQuest::s_RTTI("CVyrTSEMQuest", &CQelTSEvtMapper::s_RTTI);
