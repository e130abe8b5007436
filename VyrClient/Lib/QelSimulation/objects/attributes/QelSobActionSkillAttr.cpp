// The class pool of CQelSobActionSkillAttr.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobActionSkillAttr.h"

QEL_DEFINE_FREELIST(CQelSobActionSkillAttr)
