/*
 * Loads the observer side icon and makes its click a switch for observer mode. The mode is not
 * stored here: whether the game master's bar is registered as a dialog tells the click which way
 * to go. Each direction pairs an observer event with closing or reopening the ordinary heads-up
 * bars.
 */
#include "VyrClient/Client/Main/ui/hud/observer/CGMSideIconGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CButton.h"

namespace cgmsideicon_detail {
constexpr std::uint32_t kNone = 0xFFFFFFFF;
// The heads-up bars the observer bar stands in for: quick slots, bags, experience.
constexpr int kHeadsUp[] = {4, 5, 2};
} // namespace cgmsideicon_detail

CGMSideIconGui::CGMSideIconGui(const char* name) : CSideIconBase(name) {}

CGMSideIconGui::~CGMSideIconGui() = default;

bool CGMSideIconGui::Create()
{
    m_pIconButton = LoadIcon("gui\\Observer.rsr", "gui\\GMSideIcon.srf", "gui\\GMSideIcon.frm");
    if (!m_pIconButton) {
        RWS_WARNING(false, "CGMSideIconGui::Create m_pIconButton == NULL");
        return false;
    }
    m_slotIcon = m_pIconButton->SigClicked().Connect(this, &CGMSideIconGui::OnIconButtonClicked);
    Show(false);
    return true;
}

// The click connection is dropped before the button that raises it is destroyed.
void CGMSideIconGui::Destroy()
{
    m_slotIcon = gui::CSlot();
    DestroyComponents();
    m_pIconButton = nullptr;
    CQelPLGui::Destroy();
}

void CGMSideIconGui::OnIconButtonClicked(gui::CComponent*)
{
    using namespace cgmsideicon_detail;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    // A registered bar means observer mode is on, so this click leaves it and brings the heads-up
    // bars back.
    if (dialogs->GetDialogInfo(DIALOG_GM_QUICKSLOT)) {
        dialogs->CloseGMDialog();
        CVyrEventGenerator::ObserverMenu(1, kNone, kNone, nullptr);
        for (int id : kHeadsUp)
            dialogs->OpenDialog(id);
        return;
    }
    for (int id : kHeadsUp)
        dialogs->CloseDialog(id);
    // The group makes and registers the bar before this returns.
    CVyrEventGenerator::ObserverMenu(0, kNone, kNone, nullptr);
    dialogs->OpenGMDialog();
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        dialogs->LocationDialogs(global->m_iClientWidth, global->m_iClientHeight);
}
