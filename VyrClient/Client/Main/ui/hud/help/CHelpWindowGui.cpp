/*
 * Runs the help window's state: which page is up, which topic it holds and which topics the list
 * knows. Create finds the layout's widgets, fills the list, links the events and has CrearMovil
 * build the touch form over them. Requests arrive as events in HandleEvents or through
 * SwitchDialog, and end in GoList, GoContent or OpenUserInterface, each of which sets m_eType
 * before ColocarMovil and MostrarMovil, since those two depend on it. Destroy undoes the links and
 * connections before the widgets go.
 */
#include "VyrClient/Client/Main/ui/hud/help/CHelpWindowGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/help/CHelpWindowList.h"
#include "VyrClient/Client/Main/ui/hud/VyrTableFileName.h"
#include "VyrClient/Client/Main/ui/hud/help/VyrHelpText.h"
#include "VyrClient/Client/Main/base/events/VyrHelpEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrHelpEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/HelpTable.h"
#include "shared/tables/TableContainer.h"

namespace chelpwindow_detail {
constexpr int kDialog = 60;
constexpr std::size_t kMaxPath = 1023;
constexpr unsigned int kCloseInput = 34, kHelpButtonInput = 52;
constexpr std::uint8_t kNoCondition = 255;

CHelpTable* HelpTable()
{
    // Null when there are no tables or the entry is not a help table; callers then do without
    // topics.
    CTableContainer* tables = API_GetTableContainer();
    return tables ? dynamic_cast<CHelpTable*>(tables->GetTable(CTableContainer::TABLE_HELP)) : nullptr;
}

// The topic a dialog's help button leads to; 0 keeps the page the window has.
std::uint32_t TopicOfDialog(std::uint32_t dialog)
{
    // Dialogs 74 and 94 share topic 6002, and a dialog not listed falls to topic 1001.
    switch (dialog) {
    case 5: return 1003;
    case 16: return 1002;
    case 28: return 2002;
    case 54: return 5000;
    case 56: return 8002;
    case 57: return 8004;
    case 74:
    case 94: return 6002;
    case 75: return 6003;
    case 98: return 9002;
    case 107:
    case 109:
    case 110: return 0;
    default: return 1001;
    }
}

CDialogManager* Dialogs()
{
    return CDialogManager::GetInstance();
}
} // namespace chelpwindow_detail

CHelpWindowGui::CHelpWindowGui(const char* name) : CQelPLGui(name) {}

CHelpWindowGui::~CHelpWindowGui() = default;

bool CHelpWindowGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\HelpWindow.srf", "gui\\HelpWindow.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pMain = dynamic_cast<gui::CDialog*>(m_pRoot);
    m_pListDialog = dynamic_cast<gui::CDialog*>(GetComponent("dlgList"));
    m_pContent = dynamic_cast<gui::CDialog*>(GetComponent("dlgContent"));
    m_pBtnClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pBtnGoList = dynamic_cast<gui::CButton*>(GetComponent("btnGoList"));
    m_pHtml = dynamic_cast<gui::CHtmlBox*>(GetComponent("htmlContent"));
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pListTopTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbListTopTitle"));
    m_pContentParent = dynamic_cast<gui::CStaticBox*>(GetComponent("stbContentTopTitleParent"));
    m_pContentChild = dynamic_cast<gui::CStaticBox*>(GetComponent("stbContentTopTitleChild"));
    m_pHelpContents = dynamic_cast<gui::CStaticBox*>(GetComponent("stbHelpContents"));
    m_pGoListText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbGoList"));
    m_pBtnPetition = dynamic_cast<gui::CButton*>(GetComponent("btnRequestPetition"));
    // A name missing from the layout and a widget of the wrong class both end as null. Stopping
    // here lets the code below use these pointers without testing them.
    if (!m_pMain || !m_pListDialog || !m_pContent || !m_pBtnClose || !m_pBtnGoList || !m_pHtml || !m_pTitle ||
        !m_pListTopTitle || !m_pContentParent || !m_pContentChild || !m_pHelpContents || !m_pGoListText ||
        !m_pBtnPetition)
        return false;

    const CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
    m_pTitle->SetText(strings->GetString("DST_HELPWND_TITLE"));
    m_pTitle->SetPosition(30, 2);
    m_pListTopTitle->SetText(strings->GetString("DST_HELPWND_TOP_TITLE"));
    m_pHelpContents->SetText(strings->GetString("DST_HELPWND_HELPCONTENTS"));
    m_pGoListText->SetText(strings->GetString("DST_HELPWND_GOLIST"));
    m_pBtnPetition->SetText(strings->GetString("DST_HELPWND_PETITION_TO_GM"));
    m_pBtnPetition->Show(false);

    m_vecSlots.push_back(m_pBtnClose->SigClicked().Connect(this, &CHelpWindowGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pBtnGoList->SigClicked().Connect(this, &CHelpWindowGui::OnClickedBtnGoList));
    gui::CGUIManager* manager = guis->GetGuiManager();
    m_vecSlots.push_back(manager->SigCaptureMouseDown().Connect(this, &CHelpWindowGui::OnCaptureMouseDown));
    m_vecSlots.push_back(manager->SigCaptureWheelMove().Connect(this, &CHelpWindowGui::OnCaptureWheelMove));

    // The list has to exist before the events are linked, as HandleEvents adds nodes through
    // m_pList without a test. A failure here leaves m_bLinked false, so Destroy has nothing to
    // unlink.
    if (!CreateHelpWindowList(m_pListDialog))
        return false;

    LinkMsg(g_EventOpenHelpWindow, nullptr, 0x8000);
    LinkMsg(g_EventOpenHelpContent, nullptr, 0x8000);
    LinkMsg(g_EventHelpHint, nullptr, 0x8000);
    LinkMsg(g_EventRegSideHintIcon, nullptr, 0x8000);
    m_bLinked = m_bHintLinked = true;
    // Needs the widgets found above, because it hides some of them and hangs its own controls on
    // m_pMain.
    CrearMovil();
    m_eType = HELPWINDOW_NONE;
    m_uiTopic = kNoTopic;
    Show(false);
    return true;
}

bool CHelpWindowGui::CreateHelpWindowList(gui::CComponent* pParent)
{
    m_pList = std::make_unique<CHelpWindowList>();
    CRectangle rect(20, 122, 308, 409);
    if (!m_pList->Create(rect, pParent, 20, 4, 0, 12)) {
        RWS_TRACE("Failed to create.");
        m_pList.reset();
        return false;
    }
    // A missing help table is no failure; the list just starts empty.
    if (CHelpTable* help = chelpwindow_detail::HelpTable())
        for (auto it = help->Begin(); it != help->End(); ++it)
            m_pList->AddNode(static_cast<const sHELP_TBLDAT*>(it->second), 1, 1);
    return true;
}

void CHelpWindowGui::Destroy()
{
    // The list goes first, while the dialog it was created in still exists.
    if (m_pList) {
        m_pList->Destroy();
        m_pList.reset();
    }
    if (m_bLinked) {
        UnLinkMsg(g_EventOpenHelpWindow);
        UnLinkMsg(g_EventOpenHelpContent);
        UnLinkMsg(g_EventRegSideHintIcon);
        m_bLinked = false;
    }
    if (m_bHintLinked) {
        UnLinkMsg(g_EventHelpHint);
        m_bHintLinked = false;
    }
    // Dropped before the widgets are destroyed, so that no signal reaches this object during the
    // teardown.
    m_vecSlots.clear();
    DestroyComponents();
    m_pMain = m_pListDialog = m_pContent = nullptr;
    m_pHtml = nullptr;
    // A null panel marks the touch form as gone: ColocarMovil and MostrarMovil then return at
    // once.
    m_pPanel = nullptr;
    std::fill(std::begin(m_apRow), std::end(m_apRow), nullptr);
    CQelPLGui::Destroy();
}

void CHelpWindowGui::GoList()
{
    m_eType = HELPWINDOW_LIST;
    // MostrarMovil hides this dialog again and shows the touch panel in its place.
    m_pListDialog->Show(true);
    m_pContent->Show(false);
    m_pBtnGoList->Enable(false);
    ColocarMovil();
    MostrarMovil();
}

void CHelpWindowGui::GoContent(unsigned int uiTopic)
{
    m_eType = HELPWINDOW_CONTENT;
    m_pListDialog->Show(false);
    m_pContent->Show(true);
    // Must come before MostrarMovil, which builds the subtitle from the m_uiTopic set here.
    OpenHelpContent(uiTopic);
    ColocarMovil();
    MostrarMovil();
}

void CHelpWindowGui::OpenUserInterface(eHELPWINDOW_TYPE eType, unsigned int uiTopic)
{
    if (eType == HELPWINDOW_CONTENT) {
        GoContent(uiTopic);
        return;
    }
    m_eType = eType;
    if (eType == HELPWINDOW_LIST) {
        m_pListDialog->Show(true);
        m_pContent->Show(false);
        m_pBtnGoList->Enable(false);
    }
    ColocarMovil();
    MostrarMovil();
}

void CHelpWindowGui::OpenHelpContent(unsigned int uiTopic)
{
    using namespace chelpwindow_detail;
    m_uiTopic = uiTopic;
    const sHELP_TBLDAT* record = Vyr_HelpRecord(uiTopic);
    // An unknown topic is remembered, but the page already loaded stays up.
    if (!record) {
        RWS_TRACE("Table is empty.");
        return;
    }
    m_pBtnGoList->Enable(true);
    m_pHtml->Clear();
    // Departure [help-file-name-checked]: a character past ASCII becomes "_" rather than its low byte, and a name
    // holding a separator, a colon or ".." loads nothing, so a table's name never reaches outside the help folder.
    const std::string file = Vyr_TableFileName(record->wszHelp_HTML_Name, std::size(record->wszHelp_HTML_Name));
    // With an empty name the page stays blank after the Clear above. The folder takes 12
    // characters of the limit of 1023, which leaves 1011 for the name.
    if (!file.empty())
        m_pHtml->SetHtmlFromFile((std::string("script\\help\\") + file).substr(0, kMaxPath).c_str());
    m_pContentParent->SetText(Vyr_HelpText(kHelpTextCategory, record->byCategory).c_str());
    m_pContentChild->SetText(Vyr_HelpText(kHelpTextCategory, record->dwHelp_Title).c_str());
}

void CHelpWindowGui::OnClickedBtnClose(gui::CComponent*)
{
    // The tutorial can refuse this input, and the click is then dropped.
    if (!Logic_CanMouseInput_in_Tutorial(chelpwindow_detail::kCloseInput))
        return;
    if (CDialogManager* dialogs = chelpwindow_detail::Dialogs())
        dialogs->CloseDialog(chelpwindow_detail::kDialog, 1);
}

void CHelpWindowGui::OnClickedBtnGoList(gui::CComponent*)
{
    GoList();
}

void CHelpWindowGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, chelpwindow_detail::kDialog);
}

void CHelpWindowGui::OnCaptureWheelMove(int, short shDelta, CPos& pos)
{
    // The signal comes from the GUI manager and not from this window, so the pointer has to be
    // tested against the window's rectangle.
    if (!IsShow() || !m_pRoot || !m_pRoot->GetScreenRect().PtInRect(pos.x, pos.y))
        return;
    gui::CScrollBar* bar = nullptr;
    int step = 0;
    if (m_pListDialog->IsVisible() && m_pList) {
        bar = m_pList->GetScrollBar();
        // One wheel notch is 120, so it moves the list by 1; a delta of 60 is cut to 0.
        step = shDelta / 120;
    } else if (m_pContent->IsVisible()) {
        bar = m_pHtml->GetScrollBar();
        // Multiplying first keeps part notches: 120 gives 18 and 60 gives 9.
        step = shDelta * 18 / 120;
    }
    // A positive delta scrolls towards the start. At value 5 a step of 18 would give -13, which
    // the clamp turns into 0.
    if (bar)
        bar->SetValue(std::clamp(bar->GetValue() - step, 0, bar->GetMaxValue()), 1);
}

int CHelpWindowGui::SwitchDialog(bool bOpen)
{
    // Comes first because ColocarFilasMovil places rows only while IsShow() holds.
    Show(bOpen);
    if (bOpen) {
        // A topic chosen while the window was hidden keeps its page; only a window without a page
        // falls back to the list.
        if (m_eType == HELPWINDOW_NONE)
            GoList();
        ColocarMovil();
        MostrarMovil();
    } else {
        // Forgetting the page makes the next opening start at the list unless a topic is set
        // first.
        m_eType = HELPWINDOW_NONE;
        m_uiTopic = kNoTopic;
    }
    return 1;
}

void CHelpWindowGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace chelpwindow_detail;
    if (!msg.pData)
        return;
    if (msg.Id == g_EventOpenHelpWindow) {
        // Turns the page without opening the dialog, unlike the next event.
        GoContent(static_cast<const SVyrEventOpenHelpWindow*>(msg.pData)->uiHelpIndex);
    } else if (msg.Id == g_EventOpenHelpContent) {
        if (!Logic_CanMouseInput_in_Tutorial(kHelpButtonInput))
            return;
        const std::uint32_t topic =
            TopicOfDialog(static_cast<const SVyrEventOpenHelpContent*>(msg.pData)->uiContentIndex);
        // Set before OpenDialog, so that the window finds its page chosen when it is shown. Topic
        // 0 leaves the page alone.
        if (topic != 0)
            OpenUserInterface(HELPWINDOW_CONTENT, topic);
        if (CDialogManager* dialogs = Dialogs())
            dialogs->OpenDialog(kDialog, kNoTopic, 1);
    } else if (msg.Id == g_EventHelpHint) {
        const std::uint32_t flags = static_cast<const SQelEventHelpHint*>(msg.pData)->uiHelpHint;
        if (CHelpTable* help = HelpTable())
            for (auto it = help->Begin(); it != help->End(); ++it) {
                const auto* record = static_cast<const sHELP_TBLDAT*>(it->second);
                // The condition is a bit number in the flags: 5 is met by 0x20. The remainder
                // keeps the shift below 32, where a larger one would be undefined, so 37 tests bit
                // 5 as well.
                if (record->byCondition_Check != kNoCondition && (flags >> (record->byCondition_Check % 32) & 1))
                    m_pList->AddNode(record, 1, 1);
            }
        // Only the first report counts.
        UnLinkMsg(g_EventHelpHint);
        m_bHintLinked = false;
    } else if (msg.Id == g_EventRegSideHintIcon) {
        const auto* hint = static_cast<const SQelEventRegSideHintIcon*>(msg.pData);
        if (hint->uiType == SIDE_HINT_HELP)
            if (const sHELP_TBLDAT* record = Vyr_HelpRecord(hint->uiHintIndex))
                m_pList->AddNode(record, 1, 1);
    }
}
