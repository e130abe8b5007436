// Narration hides every icon while keeping its place.
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"

namespace csideiconbase_detail {
bool Narrating()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs && dialogs->GetMode() == CDialogManager::DIALOGMODE_NARRATION;
}
} // namespace csideiconbase_detail

CSideIconBase::CSideIconBase(const char* name) : CQelPLGui(name) {}

CSideIconBase::~CSideIconBase() = default;

// Acts only on a change of the flag. The flag starts true, so a first Show(true) returns at once,
// while a first Show(false) hides the icon and closes its view.
void CSideIconBase::Show(bool bShow)
{
    if (m_bShow == bShow)
        return;
    m_bShow = bShow;
    CQelPLGui::Show(bShow);
    CSideIconGui* column = CSideIconGui::s_pSideIconGui;
    if (!column)
        return;
    if (!bShow)
        column->ForgetIcon(this);
    column->RocateSideIcon();
    // Only the window is hidden here; m_bShow stays true, so RocateSideIcon still counts the
    // icon's width and SwitchDialog can bring it back later.
    if (bShow && csideiconbase_detail::Narrating()) {
        CQelPLGui::Show(false);
        column->ForgetIcon(this);
        column->RocateSideIcon();
    }
}

// Sorts the column's list but moves nothing; the new order shows on screen at the next
// RocateSideIcon.
void CSideIconBase::SetNumber(const unsigned int& number)
{
    m_uiNumber = number;
    if (CSideIconGui::s_pSideIconGui)
        CSideIconGui::s_pSideIconGui->SortIcons();
}

gui::CButton* CSideIconBase::LoadIcon(const char* resourceFile, const char* surfaceFile, const char* layoutFile)
{
    if (!CQelPLGui::Create(resourceFile, surfaceFile, layoutFile))
        return nullptr;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    // The cast also gives null when "btnIcon" exists but is not a button.
    return m_pRoot ? dynamic_cast<gui::CButton*>(GetComponent("btnIcon")) : nullptr;
}
