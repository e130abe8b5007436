// The class pool of CQelSobSkillAttr.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"

QEL_DEFINE_FREELIST(CQelSobSkillAttr)
