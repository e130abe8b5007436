/*
 * Defines the RTTI record, with CQelTSEvtMapper as parent in place of CVyrTSNameListMapper.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMFreeBattle.h"

constinit const CQelTSRTTI CVyrTSEMFreeBattle::s_RTTI("CVyrTSEMFreeBattle", &CQelTSEvtMapper::s_RTTI);
