/*
 * Defines the run-time type record, whose parent is CQelTSEvtMapper rather than
 * CVyrTSNameListMapper.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMUseMail.h"

constinit const CQelTSRTTI CVyrTSEMUseMail::s_RTTI("CVyrTSEMUseMail", &CQelTSEvtMapper::s_RTTI);
