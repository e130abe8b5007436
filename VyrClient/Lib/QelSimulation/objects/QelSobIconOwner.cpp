// CQelSobIconOwner: the icon's life inside its owner's.
#include "VyrClient/Lib/QelSimulation/objects/QelSobIconOwner.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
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

CQelSobIconOwner::CQelSobIconOwner(std::unique_ptr<CQelSobIcon> icon) : m_pIcon(std::move(icon))
{
    m_pIcon->SetSobObj(this);
}

CQelSobIconOwner::~CQelSobIconOwner() = default;

int CQelSobIconOwner::CreateNamed(const char* className)
{
    SetClassName(className);
    if (!CQelSob::Create())
        return 0;
    m_pIcon->Create();
    m_pIcon->PostCreate();
    return 1;
}

void CQelSobIconOwner::Destroy()
{
    if (m_pIcon) {
        m_pIcon->Destroy();
        m_pIcon.reset();
    }
    CQelSob::Destroy();
}

void CQelSobIconOwner::Update(float elapsed)
{
    if (m_pIcon)
        m_pIcon->Update(elapsed);
}

CQelSobIcon* CQelSobIconOwner::GetIcon() const
{
    return m_pIcon.get();
}
