// The skill icons' shared request state.
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobSkillIcon.h"

bool CQelSobSkillIcon::m_bSkillRequest = false;
float CQelSobSkillIcon::m_fSkillRequestTimeOut = 0.0f;
