/*
 * Defines the constant-initialised class record, with CQelTSAction's record as its parent.
 */
#include "VyrShared/VyrTrigger/VyrTSActSToCEvt.h"

constinit const CQelTSRTTI CVyrTSActSToCEvt::s_RTTI("CVyrTSActSToCEvt", &CQelTSAction::s_RTTI);
