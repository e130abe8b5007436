/*
 * Defines the RTTI record, linked to CQelTSEvtMapper and not to CVyrTSNameListMapper.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMPrivateShop.h"

constinit const CQelTSRTTI CVyrTSEMPrivateShop::s_RTTI("CVyrTSEMPrivateShop", &CQelTSEvtMapper::s_RTTI);
