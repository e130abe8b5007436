// The class pool of CQelSobSkillAttr.
#include "VyrClient/Lib/QelSimulation/objects/QelSobSkillAttr.h"

QEL_DEFINE_FREELIST(CQelSobSkillAttr)
