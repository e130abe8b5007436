/*
 * Loads the icon's form and turns its button's three signals into calls on other parts of the
 * client. A click goes to the game packet generator, while entering and leaving go to the side
 * icon column, which opens and closes the caption. The column is reached through a static pointer
 * that may be null, and the pointer events are then ignored. Create connects the signals and
 * Destroy drops them again.
 */
#include "VyrClient/Client/Main/ui/cash/CQMXSideIconGui.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/cash/VyrCashShopIds.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"

CQMXSideIconGui::CQMXSideIconGui(const char* name) : CSideIconBase(name) {}

CQMXSideIconGui::~CQMXSideIconGui() = default;

bool CQMXSideIconGui::Create()
{
    if (!CQelPLGui::Create("gui\\QMX.rsr", "gui\\QMX.srf", "gui\\QMXSideIcon.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    // The cast also gives null when the form's control is not a button, so Create fails before
    // anything is connected.
    m_pIcon = dynamic_cast<gui::CButton*>(GetComponent("btnQMXSideIcon"));
    if (!m_pRoot || !m_pIcon)
        return false;
    m_slotClick = m_pIcon->SigClicked().Connect(this, &CQMXSideIconGui::OnIconButtonClicked);
    m_slotEnter = m_pIcon->SigMouseEnter().Connect(this, &CQMXSideIconGui::OnMouseEnter);
    m_slotLeave = m_pIcon->SigMouseLeave().Connect(this, &CQMXSideIconGui::OnMouseLeave);
    Show(true);
    return true;
}

void CQMXSideIconGui::Destroy()
{
    // The connections are dropped before the components are destroyed, so that no handler stays
    // tied to a button that is going away.
    m_slotClick = gui::CSlot();
    m_slotEnter = gui::CSlot();
    m_slotLeave = gui::CSlot();
    DestroyComponents();
    m_pIcon = nullptr;
    CQelPLGui::Destroy();
    Show(false);
}

void CQMXSideIconGui::Show(bool bShow)
{
    CSideIconBase::Show(bShow);
}

// The start reply opens the shop; a click while a start request waits sends nothing.
void CQMXSideIconGui::OnIconButtonClicked(gui::CComponent*)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // While the shop is open, a click asks for no second visit.
    if (dialogs && dialogs->IsOpenDialog(vyr_cash::kShopDialog))
        return;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendCashItemQMXShopStartReq();
}

void CQMXSideIconGui::OnMouseEnter(gui::CComponent*)
{
    if (CSideIconGui* column = CSideIconGui::s_pSideIconGui)
        column->OpenSideView(this, SIDEVIEW_QMX, nullptr);
}

void CQMXSideIconGui::OnMouseLeave(gui::CComponent*)
{
    if (CSideIconGui* column = CSideIconGui::s_pSideIconGui)
        column->CloseSideView(SIDEVIEW_QMX);
}
