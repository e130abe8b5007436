/*
 * Defines the RTTI object that links this condition to CQelTSCond.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckAvatarDead.h"

constinit const CQelTSRTTI CVyrTSCheckAvatarDead::s_RTTI("CVyrTSCheckAvatarDead", &CQelTSCond::s_RTTI);
