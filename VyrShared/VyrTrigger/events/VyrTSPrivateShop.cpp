#include "VyrShared/VyrTrigger/events/VyrTSPrivateShop.h"

// constinit builds the record before any dynamic initialiser can use it.
constinit const CQelTSRTTI CVyrTSPrivateShop::s_RTTI("CVyrTSPrivateShop", &CQelTSEvent::s_RTTI);
