// The states' terminate flag.
#include "VyrClient/Lib/QelSimulation/QelFSMStateBase.h"

bool CQelFSMStateBase::m_bTerminate = false;
