/*
 * Shows a small form with a dialog's name while that side dialog is minimised, and restores the
 * dialog on a click. Active stores the type and name and shows the form; the button passes the
 * stored type to CSideDialogManager. Create has to succeed before Active, which writes to the name
 * box without a null check.
 */
#include "VyrClient/Client/Main/ui/framework/sidedialog/CSideDialogMiniGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

CSideDialogMiniGui::CSideDialogMiniGui(const char* name) : CQelPLGui(name) {}

CSideDialogMiniGui::~CSideDialogMiniGui() = default;

int CSideDialogMiniGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\SideDialogMini.srf", "gui\\SideDialogMini.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pNormalize = dynamic_cast<gui::CButton*>(GetComponent("btnNormalize"));
    m_pName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDialogName"));
    if (!m_pRoot || !m_pNormalize || !m_pName)
        return 0;
    m_pRoot->SetPriority(400);
    m_slotNormalize = m_pNormalize->SigClicked().Connect(this, &CSideDialogMiniGui::OnClicked_NormalizeButton);
    Show(false);
    return 1;
}

void CSideDialogMiniGui::Destroy()
{
    // Reset while the button it was connected to still exists; the components go next.
    m_slotNormalize = gui::CSlot();
    DestroyComponents();
    m_pNormalize = nullptr;
    m_pName = nullptr;
    CQelPLGui::Destroy();
}

void CSideDialogMiniGui::Active(std::uint32_t uiSDialog, const wchar_t* pName)
{
    m_uiSDialog = uiSDialog;
    m_pName->SetText(pName ? pName : L"");
    Show(true);
}

void CSideDialogMiniGui::Inactive()
{
    m_uiSDialog = kNone;
    // The name box is null before Create and after Destroy, so Inactive can be called then.
    if (m_pName)
        m_pName->SetText(L"");
    Show(false);
}

void CSideDialogMiniGui::OnClicked_NormalizeButton(gui::CComponent*)
{
    RWS_ASSERT(m_uiSDialog != kNone, "unknown Side Dialog type");
    CSideDialogManager* sides = CSideDialogManager::GetInstance();
    // Any result but 1 leaves the form up, so the dialog can still be restored by another click.
    if (sides && sides->OpenDialog(static_cast<int>(m_uiSDialog), 1) == 1)
        Show(false);
}
