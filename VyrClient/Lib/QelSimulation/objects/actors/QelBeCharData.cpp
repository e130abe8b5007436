// The behaviour data's pool.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"

QEL_DEFINE_FREELIST(CQelBeCharData)
