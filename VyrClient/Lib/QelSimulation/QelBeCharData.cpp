// The behaviour data's pool.
#include "VyrClient/Lib/QelSimulation/QelBeCharData.h"

QEL_DEFINE_FREELIST(CQelBeCharData)
