/*
 * Defines the root type record; its null parent ends every ancestor walk.
 */
#include "QelLib/Shared/QelTrigger/QelTSScrObject.h"

constinit const CQelTSRTTI CQelTSScrObject::s_RTTI("CQelTSScrObject", nullptr);
