/*
 * Defines the run-time type record, whose parent is CQelTSEvtMapper rather than
 * CVyrTSNameListMapper.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMSearchQuest.h"

constinit const CQelTSRTTI CVyrTSEMSearchQuest::s_RTTI("CVyrTSEMSearchQuest", &CQelTSEvtMapper::s_RTTI);
