/*
 * Defines the RTTI record, its parent being CQelTSEvtMapper rather than the direct base.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMItemIdentity.h"

constinit const CQelTSRTTI CVyrTSEMItemIdentity::s_RTTI("CVyrTSEMItemIdentity", &CQelTSEvtMapper::s_RTTI);
