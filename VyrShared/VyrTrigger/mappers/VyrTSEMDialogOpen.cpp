/*
 * Defines the RTTI record, naming CQelTSEvtMapper as parent although CVyrTSNameListMapper lies
 * between.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMDialogOpen.h"

constinit const CQelTSRTTI CVyrTSEMDialogOpen::s_RTTI("CVyrTSEMDialogOpen", &CQelTSEvtMapper::s_RTTI);
