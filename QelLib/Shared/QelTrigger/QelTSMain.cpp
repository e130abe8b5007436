/*
 * Defines the type record that chains CQelTSMain to CQelTSUIObject's record.
 */
#include "QelLib/Shared/QelTrigger/QelTSMain.h"

constinit const CQelTSRTTI CQelTSMain::s_RTTI("CQelTSMain", &CQelTSUIObject::s_RTTI);
