#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQRecv.h"

constinit const CQelTSRTTI CVyrTSCQRecv::s_RTTI("CVyrTSCQRecv", &CVyrTSQRecv::s_RTTI);
