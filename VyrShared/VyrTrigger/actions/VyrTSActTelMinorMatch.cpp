/*
 * Defines the type record that ties CVyrTSActTelMinorMatch to its base CQelTSAction.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActTelMinorMatch.h"

constinit const CQelTSRTTI CVyrTSActTelMinorMatch::s_RTTI("CVyrTSActTelMinorMatch", &CQelTSAction::s_RTTI);
