/*
 * Shows one selectable card in a command list: a button with an icon and a user-count bar laid
 * over it. The constructor creates the widgets hidden and works out the icon and bar offsets once;
 * ShowProc adds those offsets to the row's position whenever the row is shown. Pressing and
 * releasing the button shifts the overlaid parts with it. A click sends the row's id with the
 * list's trigger key and then closes the menu dialog.
 */
#include "VyrClient/Client/Main/ui/quest/CServerSelectNode.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/quest/CCommandList.h"
#include "VyrClient/Client/Main/ui/quest/CMultiDialogGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"

namespace cserverselect_detail {

constexpr int kServerMenu = 92;
constexpr int kServerIconCentreX = 44, kServerIconCentreY = 34;
constexpr int kServerCardHeight = 68, kServerCountMargin = 24;

// Sizes the panel from the picture, with negative sizes taken as 0. It is disabled because the
// button beneath is the part that answers the pointer.
gui::CPanel* ServerPanel(gui::CComponent* parent, const gui::CSurface& surface)
{
    const int w = surface.m_BaseShot.rtRect.GetWidth(), h = surface.m_BaseShot.rtRect.GetHeight();
    auto* panel = new gui::CPanel(CRectangle(0, 0, w > 0 ? w : 0, h > 0 ? h : 0), parent,
                                  CQelPLGuiManager::GetInstance()->GetSurfaceManager(), surface);
    panel->Enable(false);
    return panel;
}

// Moves relative to the current place, so the +1 of a press and the -1 of a release cancel out.
// The overlaid parts are separate widgets and would otherwise stand still while the button is
// pressed.
void Nudge(gui::CComponent* component, int d)
{
    const CRectangle at = component->GetPosition();
    component->SetPosition(at.left + d, at.top + d);
}

} // namespace cserverselect_detail

using namespace cserverselect_detail;

CServerSelectNode::CServerSelectNode(CGuiLineTree* tree, int index, const wchar_t* caption, int userCount)
    : CGuiLineTreeNode(tree, index)
{
    gui::CComponent* panel = m_pMgr->GetDialog();
    MdReemplazarBoton(&m_pButton, caption ? caption : L"", panel);
    // The icon as a command card's: doubled when small, else 52 high, centred on the card's icon place.
    const gui::CSurface icon = CCommandList::MenuSurface("srfTimeMachineIcon");
    m_pIcon = ServerPanel(panel, icon);
    const int w = icon.m_BaseShot.rtRect.GetWidth(), h = icon.m_BaseShot.rtRect.GetHeight();
    if (w > 0 && h > 0) {
        // A 30 by 26 picture is doubled to 60 by 52. A 40 by 40 one becomes 40 * 104 / 80 = 52
        // wide and 52 high, which puts its corner at 44 - 26 = 18 and 34 - 26 = 8. Doubling stops
        // at height 26 because 27 would already exceed 52.
        const unsigned int width = h < 27 ? 2u * w : static_cast<unsigned int>(w) * 104u / (2u * h);
        const unsigned int height = h < 27 ? 2u * h : 52u;
        m_iIconX = kServerIconCentreX - static_cast<int>(width) / 2;
        m_iIconY = kServerIconCentreY - static_cast<int>(height) / 2;
        GuiPanelRect(m_pIcon, m_iIconX, m_iIconY, static_cast<int>(width), static_cast<int>(height));
    } else {
        // Without a usable picture size there is nothing to scale and no division by h; a 0 by 0
        // picture gets the offsets 15 and 12.
        m_iIconX = 15 - w / 2;
        m_iIconY = 12 - h / 2;
    }
    const gui::CSurface back = CCommandList::MenuSurface("srfUserCountBack");
    const gui::CSurface bar = CCommandList::MenuSurface("srfUserCount");
    m_pCountBack = ServerPanel(panel, back);
    m_pCountBack->SetPosition(193, 4);
    const int barW = bar.m_BaseShot.rtRect.GetWidth(), barH = bar.m_BaseShot.rtRect.GetHeight();
    m_pCount = new gui::CProgressBar(CRectangle(193, 4, 193 + (barW > 0 ? barW : 0), 4 + (barH > 0 ? barH : 0)), panel,
                                     CQelPLGuiManager::GetInstance()->GetSurfaceManager(), bar);
    // The range has to be set before the position, so that the user count is measured against
    // kMaxUsers.
    m_pCount->SetRange(0, kMaxUsers);
    m_pCount->SetPos(userCount);
    m_pCount->Enable(false);
    // At the card's right end, in the middle of its height.
    m_iCountX = MdLayout().iListWidth - barW - kServerCountMargin;
    m_iCountY = (kServerCardHeight - barH) / 2;
    m_pButton->Show(false);
    m_pIcon->Show(false);
    m_pCountBack->Show(false);
    m_pCount->Show(false);
    m_slotClick = m_pButton->SigClicked().Connect(this, &CServerSelectNode::OnClickCommand);
    m_slotPress = m_pButton->SigPressed().Connect(this, &CServerSelectNode::OnPressedCommand);
    m_slotRelease = m_pButton->SigReleased().Connect(this, &CServerSelectNode::OnReleasedCommand);
}

CServerSelectNode::~CServerSelectNode()
{
    // The connections are dropped before the button that raises the signals is deleted.
    m_slotClick = gui::CSlot();
    m_slotPress = gui::CSlot();
    m_slotRelease = gui::CSlot();
    delete m_pButton;
    delete m_pIcon;
    delete m_pCountBack;
    delete m_pCount;
}

void CServerSelectNode::ShowProc()
{
    CGuiLineTreeNode::ShowProc();
    m_pButton->SetPosition(m_nPosX, m_nPosY);
    m_pButton->Show(true);
    m_pIcon->SetPosition(m_nPosX + m_iIconX, m_nPosY + m_iIconY);
    m_pIcon->Show(true);
    // Background and bar share one offset, so the bar lies exactly on its background.
    m_pCountBack->SetPosition(m_nPosX + m_iCountX, m_nPosY + m_iCountY);
    m_pCountBack->Show(true);
    m_pCount->SetPosition(m_nPosX + m_iCountX, m_nPosY + m_iCountY);
    m_pCount->Show(true);
}

void CServerSelectNode::HideProc()
{
    CGuiLineTreeNode::HideProc();
    m_pButton->Show(false);
    m_pIcon->Show(false);
    m_pCountBack->Show(false);
    m_pCount->Show(false);
}

void CServerSelectNode::OnClickCommand(gui::CComponent*)
{
    // The cast is unchecked: this node may only be put in a tree that is a CCommandList.
    const auto* list = static_cast<CCommandList*>(m_pMgr);
    // Only the low byte of the id is sent, so indexes must stay within 0 to 255 to remain
    // distinct. The key is read before the dialog closes, and nothing of the list is used
    // afterwards.
    CQelSLEventGenerator::TSTrevikTeleport_Res(list->m_sTSKey, static_cast<std::uint8_t>(m_nID & 0xFF), 0);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kServerMenu, 1);
}

void CServerSelectNode::OnPressedCommand(gui::CComponent*)
{
    Nudge(m_pIcon, 1);
    Nudge(m_pCountBack, 1);
    Nudge(m_pCount, 1);
}

void CServerSelectNode::OnReleasedCommand(gui::CComponent*)
{
    Nudge(m_pIcon, -1);
    Nudge(m_pCountBack, -1);
    Nudge(m_pCount, -1);
}
