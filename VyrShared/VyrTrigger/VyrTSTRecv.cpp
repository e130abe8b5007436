/*
 * Defines the run-time type record that chains this receiver type to CQelTSRecv's.
 */
#include "VyrShared/VyrTrigger/VyrTSTRecv.h"

constinit const CQelTSRTTI CVyrTSTRecv::s_RTTI("CVyrTSTRecv", &CQelTSRecv::s_RTTI);
