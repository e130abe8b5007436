#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTRecv.h"

constinit const CQelTSRTTI CVyrTSCTRecv::s_RTTI("CVyrTSCTRecv", &CVyrTSTRecv::s_RTTI);
