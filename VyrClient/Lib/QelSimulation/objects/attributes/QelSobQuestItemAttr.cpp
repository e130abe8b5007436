// The class pool of CQelSobQuestItemAttr.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQuestItemAttr.h"

QEL_DEFINE_FREELIST(CQelSobQuestItemAttr)
