// A pet joining the skill bar opens it.
#include "VyrClient/Client/Main/ui/status/CPetSkillWindowGui.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/status/VyrPetBarMaking.h"

CPetSkillWindowGui* CPetSkillWindowGui::m_pInstance = nullptr;

CPetSkillWindowGui* CPetSkillWindowGui::GetInstance()
{
    return cpetbars_detail::MakeOnce<CPetSkillWindowGui>(m_pInstance, [] { return new CPetSkillWindowGui(); });
}

void CPetSkillWindowGui::DeleteInstance()
{
    cpetbars_detail::Forget(m_pInstance);
}

int CPetSkillWindowGui::Create()
{
    return cpetbars_detail::CreateRooted(*this, m_pRoot, "gui\\PetSkillBar.srf", "gui\\PetSkillBar.frm",
                                         "dlgPetSlot");
}

void CPetSkillWindowGui::Destroy()
{
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CPetSkillWindowGui::SwitchDialog(bool open)
{
    Show(open);
    return 1;
}

void CPetSkillWindowGui::SetPetID(std::uint32_t serial, EPetType type)
{
    m_iInfoFlag |= type;
    (type == PETTYPE_SUMMON ? m_uiSummonPet : m_uiItemPet) = serial;
    if (CDialogManager* dialogs = CDialogManager::GetInstance(); dialogs && !dialogs->IsOpenDialog(DIALOG_PET_SKILL_SLOT))
        dialogs->OpenDialog(DIALOG_PET_SKILL_SLOT, CDialogManager::INVALID_SERIAL, 1);
}
