/*
 * Defines the RTTI record, constant-initialised and linked straight to CQelTSEvtMapper as parent.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMItemUpgrade.h"

constinit const CQelTSRTTI CVyrTSEMItemUpgrade::s_RTTI("CVyrTSEMItemUpgrade", &CQelTSEvtMapper::s_RTTI);
