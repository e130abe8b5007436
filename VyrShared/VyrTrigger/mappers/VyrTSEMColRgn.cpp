/*
 * Defines the RTTI record, whose parent link passes over CVyrTSNameListMapper to CQelTSEvtMapper.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMColRgn.h"

constinit const CQelTSRTTI CVyrTSEMColRgn::s_RTTI("CVyrTSEMColRgn", &CQelTSEvtMapper::s_RTTI);
