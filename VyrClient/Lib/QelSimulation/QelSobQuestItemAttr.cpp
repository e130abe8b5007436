// The class pool of CQelSobQuestItemAttr.
#include "VyrClient/Lib/QelSimulation/QelSobQuestItemAttr.h"

QEL_DEFINE_FREELIST(CQelSobQuestItemAttr)
