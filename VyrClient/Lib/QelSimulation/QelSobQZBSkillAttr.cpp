// The class pool of CQelSobQZBSkillAttr.
#include "VyrClient/Lib/QelSimulation/QelSobQZBSkillAttr.h"

QEL_DEFINE_FREELIST(CQelSobQZBSkillAttr)
