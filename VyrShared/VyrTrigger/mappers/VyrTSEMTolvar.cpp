/*
 * Defines the run-time type record, whose parent is CQelTSEvtMapper rather than
 * CVyrTSNameListMapper.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMTolvar.h"

constinit const CQelTSRTTI CVyrTSEMTolvar::s_RTTI("CVyrTSEMTolvar", &CQelTSEvtMapper::s_RTTI);
