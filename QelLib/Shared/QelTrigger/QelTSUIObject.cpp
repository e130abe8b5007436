/*
 * Defines the root type record, whose null parent ends the chain of classes.
 */
#include "QelLib/Shared/QelTrigger/QelTSUIObject.h"

constinit const CQelTSRTTI CQelTSUIObject::s_RTTI("CQelTSUIObject", nullptr);
