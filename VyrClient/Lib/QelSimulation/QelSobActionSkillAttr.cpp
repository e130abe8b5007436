// The class pool of CQelSobActionSkillAttr.
#include "VyrClient/Lib/QelSimulation/QelSobActionSkillAttr.h"

QEL_DEFINE_FREELIST(CQelSobActionSkillAttr)
