/*
 * Defines the run-time type record, whose parent is CQelTSEvtMapper rather than
 * CVyrTSNameListMapper.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMSlotMachine.h"

constinit const CQelTSRTTI CVyrTSEMSlotMachine::s_RTTI("CVyrTSEMSlotMachine", &CQelTSEvtMapper::s_RTTI);
