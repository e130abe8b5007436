// The in-game channel list: built once from the selected farm with the current
// channel selected; the dialog manager opens and closes it.
#include "VyrClient/Client/Main/ui/lobby/CChannelChangeGui.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CComponent.h"
#include "VyrClient/Client/Main/ui/lobby/VyrChannelRows.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"

namespace {

// Builds the in-game channel dialog on top of the shared row list and turns a confirmed choice
// into a question box that carries the chosen index. Create loads the page, makes controls and
// rows, selects the current channel and only then connects the signals and the message link;
// Destroy takes all of this down again. The selection is kept as a list index, so FollowSelection
// has to work out its window row from the scroll value. A channel change message refreshes only
// the name line.
constexpr unsigned short kChangePriority = 0x8000;
// In the order of SRowLayout: the name runs from x 32 to 102, the state from 120 to 185 and the
// gauge from 108 to 218, so the state text lies over the gauge.
constexpr CChannelListGui::SRowLayout kChangeRows{"ChannelChange.srf", 70, 120, 65, 108, 110, 9};

void ChangeCloseDialog()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(CChannelChangeGui::kDialogId, 1);
}

} // namespace

CChannelChangeGui::CChannelChangeGui(const char* name) : CChannelListGui(name, kChangeRows) {}

CChannelChangeGui::~CChannelChangeGui()
{
    // The flag is set at the end of Create and cleared by Destroy, so an earlier Destroy is not
    // repeated here.
    if (m_bLinked)
        Destroy();
}

int CChannelChangeGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\ChannelChange.srf", "gui\\ChannelChange.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    m_pRoot->SetPriority(54000);
    m_pTitle = vyr_channel::Label(m_pRoot, CRectangle(30, 2, 175, 16), gui::CStaticBox::TEXT_STYLE_LEFT);
    m_pTitle->SetText(DisplayText("DST_MAINMENU_CHANNEL_CHANGE").c_str());
    // Departure [channel-hint-full-width]: the hint spans the dialog from 18 to 228, where 83 pixels from 145
    // cut its sentence at both ends.
    m_pChoiceLabel = vyr_channel::Label(m_pRoot, CRectangle(18, 40, 228, 54), gui::CStaticBox::TEXT_STYLE_CENTER);
    m_pChoiceLabel->SetText(DisplayText("DST_LOBBY_CHOICE_CHANNEL").c_str());
    m_pServerName = vyr_channel::Label(m_pRoot, CRectangle(30, 77, 216, 91), gui::CStaticBox::TEXT_STYLE_CENTER);
    m_pServerName->SetTextColor(0x00C0FF, 1);

    // Has to come before the selection below: it resets m_bySelectIndex to kNone and loads the bar
    // surfaces whose size PlaceBar reads.
    CreateListControls();
    m_pExitButton = dynamic_cast<gui::CButton*>(GetComponent("ExitButton"));
    if (m_pExitButton)
        m_slotExit = m_pExitButton->SigClicked().Connect(this, &CChannelChangeGui::OnClickCancleButton);

    CreateChannels();
    // The character's channel is selected from the start.
    CLobby* lobby = SelectedLobby();
    const std::uint8_t current = lobby ? lobby->GetCurrentChannel() : kNone;
    // RowOf is null past the last row, so with 5 rows a current channel of 5 leaves nothing
    // selected.
    m_bySelectIndex = current != kNone && RowOf(current) ? current : kNone;
    FollowSelection();
    SetServerName();

    Show(false);
    ConnectListSignals();
    m_slotRootMove = m_pRoot->SigMove().Connect(this, &CChannelChangeGui::OnMove);
    LinkMsg(g_EventGameServerChannelChanged, nullptr, kChangePriority);
    m_bLinked = true;
    return 1;
}

void CChannelChangeGui::Destroy()
{
    // Both connections end before DestroyList destroys the button and the root that raise them.
    m_slotExit = gui::CSlot();
    m_slotRootMove = gui::CSlot();
    if (m_bLinked) {
        UnLinkMsg(g_EventGameServerChannelChanged);
        m_bLinked = false;
    }
    DestroyList();
}

// Index 10 at scroll value 3 is window row 7 and gets the bar; at scroll value 0 it would be row
// 10, outside the nine rows, and the bar is hidden.
void CChannelChangeGui::FollowSelection()
{
    const int row = m_bySelectIndex - ScrollValue();
    const bool inWindow = m_bySelectIndex != kNone && row >= 0 && row < kRows;
    m_srfSelectBar.Show(inWindow);
    if (inWindow)
        PlaceBar(m_srfSelectBar, static_cast<std::uint8_t>(row));
}

void CChannelChangeGui::SetServerName()
{
    CLobby* lobby = SelectedLobby();
    if (!lobby || !m_pServerName)
        return;
    const std::uint8_t current = lobby->GetCurrentChannel();
    const std::wstring text = std::wstring(lobby->GetServerFarmName()) + L"  " + vyr_channel::RowName(current);
    m_pServerName->SetText(text.c_str());
}

int CChannelChangeGui::SwitchDialog(bool bOpen)
{
    Show(bOpen);
    return 1;
}

void CChannelChangeGui::OnClickOKButton(gui::CComponent*)
{
    // Without a selection only the message appears and the dialog stays open.
    if (m_bySelectIndex == kNone) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_LOBBY_MUST_CHOICE_CHANNEL");
        return;
    }
    ChangeCloseDialog();
    sMsgBoxData data;
    sMsgBoxNpcView channel;
    // The question carries the list index, not the server's channel id.
    channel.byIndex = m_bySelectIndex;
    channel.Write(data);
    CAlarmManager::GetInstance()->AlarmMessage("DST_ASK_CHANGE_CHANNEL", 0, &data);
}

void CChannelChangeGui::OnClickCancleButton(gui::CComponent*)
{
    ChangeCloseDialog();
}

void CChannelChangeGui::OnMove(int, int)
{
    // The gauge backs and the bars are placed in screen coordinates, so they do not move with the
    // root and are laid out again here.
    UpdateList(ScrollValue());
    if (m_bySelectIndex == kNone || !RowOf(m_bySelectIndex))
        m_bySelectIndex = kNone;
    FollowSelection();
}

void CChannelChangeGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventGameServerChannelChanged.GetRegisteredMsgs())
        SetServerName();
}
