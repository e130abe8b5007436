// The class pool of CQelSobQZBSkillAttr.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQZBSkillAttr.h"

QEL_DEFINE_FREELIST(CQelSobQZBSkillAttr)
