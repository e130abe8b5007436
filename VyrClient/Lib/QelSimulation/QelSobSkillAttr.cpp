// The class pool of CQelSobSkillAttr.
#include "VyrClient/Lib/QelSimulation/QelSobSkillAttr.h"

QEL_DEFINE_FREELIST(CQelSobSkillAttr)
