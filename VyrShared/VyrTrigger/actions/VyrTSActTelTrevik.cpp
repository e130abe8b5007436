/*
 * Defines the type record that ties CVyrTSActTelTrevik to its base CQelTSAction.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActTelTrevik.h"

constinit const CQelTSRTTI CVyrTSActTelTrevik::s_RTTI("CVyrTSActTelTrevik", &CQelTSAction::s_RTTI);
