// The behaviour data's pool.
#include "VyrClient/Lib/QelSimulation/objects/QelBeCharData.h"

QEL_DEFINE_FREELIST(CQelBeCharData)
