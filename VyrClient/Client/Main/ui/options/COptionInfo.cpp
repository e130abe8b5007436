/*
 * Ties a pair of on/off buttons to the stored flag for showing the gaugel. OnInit loads the stored
 * flag into the pair and OnReset loads the default one; neither writes to storage, which is left
 * to OnOk.
 */
#include "VyrClient/Client/Main/ui/options/COptionInfo.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageMTContainer.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "gui/widgets/CButton.h"
#include "presentation/core/QelPLGlobal.h"

namespace {
constexpr unsigned int kGaugelVisible = 5002;
}

bool COptionInfo::Create(COptionWindowGui* pOptionWindow)
{
    COptionBase::Create(pOptionWindow);
    m_pBtnOn = dynamic_cast<gui::CButton*>(GetComponent("btnInfoGaugelOn"));
    m_pBtnOff = dynamic_cast<gui::CButton*>(GetComponent("btnInfoGaugelOff"));
    gui::CComponent* label = GetComponent("stbMiddle3");
    if (!m_pBtnOn || !m_pBtnOff || !label)
        return false;
    // The widgets of the row are passed as base pointers and end with a null.
    SetComponentGroup(0, DisplayString("DST_OPTION_INFO_GAUGELMODEL"), DisplayString("DST_OPTION_TOOLTIP_GAUGEL"),
                      label, static_cast<gui::CComponent*>(m_pBtnOn), static_cast<gui::CComponent*>(m_pBtnOff),
                      static_cast<gui::CComponent*>(nullptr));
    SetComponentOnOff(&m_sGaugel, m_pBtnOn, m_pBtnOff, 1);
    return true;
}

void COptionInfo::OnInit()
{
    SetOnOff(&m_sGaugel, CQelStorageManager::GetInstance()->GetBoolData(kGaugelVisible) ? 1 : 0);
}

void COptionInfo::OnReset()
{
    SetOnOff(&m_sGaugel, CQelStorageMTContainer::GetInstance()->GetDefaultBool(kGaugelVisible) ? 1 : 0);
}

void COptionInfo::OnOk()
{
    CQelStorageManager::GetInstance()->SetData(kGaugelVisible, m_sGaugel.nValue != 0);
    // This static flag is a copy kept beside the stored value, so it is set in the same step;
    // otherwise the two would disagree after OK.
    CQelPLGlobal::m_bRenderGaugel = m_sGaugel.nValue != 0 ? 1 : 0;
}
