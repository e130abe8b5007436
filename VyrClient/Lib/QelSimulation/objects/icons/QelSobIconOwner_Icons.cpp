// CQelSobIconOwner: which icon each slot object gets. Written here, above the
// icons, so that the objects below them ask for theirs through the owner.
#include "VyrClient/Lib/QelSimulation/objects/QelSobIconOwner.h"

#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobActionSkillIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobBuffIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobItemIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobQZBSkillIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobQuestItemIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobSkillIcon.h"

std::unique_ptr<CQelSobIcon> CQelSobIconOwner::MakeIcon(EIcon kind)
{
    switch (kind) {
    case EIcon::Item: return std::make_unique<CQelSobItemIcon>();
    case EIcon::QuestItem: return std::make_unique<CQelSobQuestItemIcon>();
    case EIcon::Skill: return std::make_unique<CQelSobSkillIcon>();
    case EIcon::QZBSkill: return std::make_unique<CQelSobQZBSkillIcon>();
    case EIcon::ActionSkill: return std::make_unique<CQelSobActionSkillIcon>();
    case EIcon::Buff: return std::make_unique<CQelSobBuffIcon>();
    }
    return nullptr;
}
