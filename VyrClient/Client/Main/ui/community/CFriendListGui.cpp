// Every rebuild (tab, sort, deletion, move, list arrival) clears the
// selection; a refresh of one friend's row leaves it alone.
#include "VyrClient/Client/Main/ui/community/CFriendListGui.h"
#include "shared/text/VyrTextFormat.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrLogicRules.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLBlackList.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendList.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CMouse.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"

namespace cfriendlistgui_detail {

constexpr const char* kPage = "FriendList.srf";
// Row k starts at 97 + 23 * k and is 19 high, so row 2 spans 143 to 162 and a gap of 4 stays below
// it. The row buttons and the boxes beside them are both placed from these values and line up only
// while they share them.
constexpr int kListX = 21, kListY = 97, kRowPitch = 23, kRowHeight = 19, kRowWidth = 274;
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr int kPriority = 0x8000;
constexpr unsigned int kTutorialCloseKind = 49;
constexpr int kTargetGaugeDialog = 16;
constexpr int kFriendTooltip = 21;
// Both bounds are inclusive: OnMsgBoxResult accepts typed names of 2 to 16 characters.
constexpr int kMostNameCharacters = 16, kLeastNameCharacters = 2;
constexpr int kPopupFriendAdd = 25, kPopupWhisper = 27, kPopupBlock = 57;
// Counts the terminator as well. In Whisper, "/w " takes 3 of the 127 usable characters and leaves
// 124 for the name.
constexpr std::size_t kMostCommandCharacters = 128;

// These four keys do two jobs. They select the message box to show, and they come back with its
// answer, where OnMsgBoxResult compares them to decide which request to send.
constexpr const char* kFriendAdd = "DST_FRIEND_MSG_FRIEND_ADD";
constexpr const char* kBlackAdd = "DST_FRIEND_MSG_BLACK_ADD";
constexpr const char* kFriendDel = "DST_FRIEND_MSG_FRIEND_DEL";
constexpr const char* kBlackDel = "DST_FRIEND_MSG_BLACk_DEL";

CQelSobAvatar* Avatar()
{
    return CQelSLGlobal::FindAvatar();
}

// Looked up afresh at each call, because the list belongs to the avatar and there may be no
// avatar. Callers must be ready for null.
CQelSLFriendList* Friends()
{
    CQelSobAvatar* avatar = Avatar();
    return avatar ? avatar->GetFriendList() : nullptr;
}

CQelSLBlackList* Blocked()
{
    CQelSobAvatar* avatar = Avatar();
    return avatar ? avatar->GetBlackList() : nullptr;
}

CChatPacketGenerator* Chat()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetChatPacketGenerator() : nullptr;
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// Builds the chat command text, so the name Abc gives "/w Abc". %ls is used because it reads a
// wide string on every platform, while the meaning of %s in a wide format differs between them.
std::wstring Whisper(const wchar_t* name)
{
    wchar_t text[kMostCommandCharacters] = {};
    std::swprintf(text, kMostCommandCharacters, L"/w %ls", name);
    return text;
}

// The cast turns a stored -1 into 0xFFFFFFFF, which equals kNone. A missing global object and a
// target of -1 therefore look the same to the callers.
std::uint32_t CommunityTarget()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? static_cast<std::uint32_t>(global->m_iCommunityTarget) : kNone;
}

} // namespace cfriendlistgui_detail

namespace fl = cfriendlistgui_detail;

CFriendListGui::CFriendListGui(const char* name) : CQelPLGui(name) {}

CFriendListGui::~CFriendListGui()
{
    // Create sets the flag after linking and Destroy clears it after unlinking, so the messages
    // are not unlinked a second time when Destroy has already run.
    if (m_bLinked) {
        UnLinkMsg(g_EventFriendInfoNotify);
        UnLinkMsg(g_EventMsgBoxResult);
        UnLinkMsg(g_EventIconPopupResult);
    }
}

// Create runs this first, so the mode and the selection have defined values before the tabs and
// rows are built.
void CFriendListGui::Init()
{
    m_eMode = FRIEND_LIST;
    m_uiSelectedKey = kNoSelection;
}

// Gives null when the component is missing or is not a button. Create tests the names in kButtons
// once, which is why the other methods use the result without a test. A button fetched by a new
// name must be added to that list too.
gui::CButton* CFriendListGui::Button(const char* name) const
{
    return dynamic_cast<gui::CButton*>(const_cast<CFriendListGui*>(this)->GetComponent(name));
}

// Gives 0 when the base dialog or a needed component is missing and 1 when the window is complete.
// The failing exits come before any event is linked, so they leave no link to undo.
int CFriendListGui::Create()
{
    Init();
    if (!CQelPLGui::Create("", "gui\\FriendList.srf", "gui\\FriendList.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = m_pDialogMain = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("sttDialogTitle"));
    m_pTabs = dynamic_cast<gui::CTabButton*>(GetComponent("tabList"));
    m_pScroll = dynamic_cast<gui::CScrollBar*>(GetComponent("scbScroll"));
    static const char* const kButtons[] = {"btnClose",        "btnTitleName", "btnTitleLevel", "btnTitleLoc",
                                           "btnTitleChannel", "btnAdd",       "btnParty",      "btnMail",
                                           "btnWhisper",      "btnBlock",     "btnDelete",     "btnHelp"};
    if (!m_pRoot || !m_pTitle || !m_pTabs || !m_pScroll)
        return 0;
    for (const char* name : kButtons)
        if (!Button(name))
            return 0;
    const struct {
        const char* button;
        const char* tip;
    } kTips[] = {{"btnAdd", "DST_FRIEND_ADD"},     {"btnParty", "DST_FRIEND_INVITE"},
                 {"btnMail", "DST_FRIEND_MAIL"},   {"btnWhisper", "DST_FRIEND_WHISPER"},
                 {"btnBlock", "DST_FRIEND_BLOCK"}, {"btnDelete", "DST_FRIEND_DELETE"}};
    for (const auto& tip : kTips)
        Button(tip.button)->SetToolTip(DisplayText(tip.tip));

    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    for (int k = 0; k < kRows; ++k) {
        const int top = fl::kListY + fl::kRowPitch * k, bottom = top + fl::kRowHeight;
        const auto row = static_cast<std::size_t>(k);
        // The backgrounds are made before the row buttons and so are painted beneath them. The
        // literals 21 and 295 equal kListX and kListX + kRowWidth, and must move with those
        // constants.
        m_apBack[row] = new gui::CPanel(CRectangle(21, top, 295, bottom), m_pRoot, surfaces,
                                        surfaces->GetSurface(fl::kPage, "srfBackSpace"));
        m_apBack[row]->Enable(false);
    }

    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CFriendListGui::OnMouseLeave));
    const struct {
        const char* button;
        void (CFriendListGui::*handler)(gui::CComponent*);
    } kClicks[] = {{"btnClose", &CFriendListGui::OnCloseBtnClicked},
                   {"btnTitleName", &CFriendListGui::OnTitleNameClicked},
                   {"btnTitleLevel", &CFriendListGui::OnTitleLevelClicked},
                   {"btnTitleLoc", &CFriendListGui::OnTitleLocClicked},
                   {"btnTitleChannel", &CFriendListGui::OnTitleChannelClicked},
                   {"btnAdd", &CFriendListGui::OnAddBtnClicked},
                   {"btnParty", &CFriendListGui::OnPartyBtnClicked},
                   {"btnMail", &CFriendListGui::OnMailBtnClicked},
                   {"btnWhisper", &CFriendListGui::OnWhisperClicked},
                   {"btnBlock", &CFriendListGui::OnBlockClicked},
                   {"btnDelete", &CFriendListGui::OnDeleteClicked},
                   {"btnHelp", &CFriendListGui::OnClickedBtnHelp}};
    // The connections are kept in m_vecSlots so that Destroy can drop them together before the
    // components go.
    for (const auto& click : kClicks)
        m_vecSlots.push_back(Button(click.button)->SigClicked().Connect(this, click.handler));
    m_vecSlots.push_back(m_pScroll->SigValueChanged().Connect(this, &CFriendListGui::OnScrollChanged));
    m_vecSlots.push_back(m_pScroll->SigSliderMoved().Connect(this, &CFriendListGui::OnScrollChanged));
    m_vecSlots.push_back(m_pTabs->SigSelectChanged().Connect(this, &CFriendListGui::OnTabChanged));
    m_vecSlots.push_back(m_pRoot->SigMouseWheel().Connect(this, &CFriendListGui::OnCaptureWheelMove));
    // This signal belongs to the GUI manager and not to a component of this window, so destroying
    // the components would not end the connection. It is kept with the others for Destroy to drop.
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CFriendListGui::OnCaptureMouseDown));

    m_pTitle->SetPosition(30, 2);
    m_pTitle->SetText(DisplayText("DST_FRIEND_TAB_FRIEND").c_str());
    m_pTabs->ClearTab();
    // The tab order must match EFriendListMode, because OnTabChanged compares the tab index with
    // FRIEND_LIST and BLACK_LIST and then casts it straight to the mode.
    m_pTabs->AddTab(DisplayText("DST_FRIEND_TAB_FRIEND").c_str(), 1);
    m_pTabs->AddTab(DisplayText("DST_FRIEND_TAB_BLACKLIST").c_str(), 1);
    m_pTabs->SelectTab(0, 0);
    Button("btnTitleName")->SetText(DisplayText("DST_FRIEND_SUBJECT_NAME").c_str());
    Button("btnTitleLevel")->SetText(DisplayText("DST_FRIEND_SUBJECT_LEVEL").c_str());
    Button("btnTitleLoc")->SetText(DisplayText("DST_FRIEND_SUBJECT_LOC").c_str());
    Button("btnTitleChannel")->SetText(DisplayText("DST_FRIEND_SUBJECT_CHANNEL").c_str());

    // The list calls back into this class to make, free and click its buttons. It is given the gap
    // between rows, 23 - 19 = 4, and not the pitch.
    m_ButtonList.Create(m_pRoot, this, &CFriendListGui::OnCreateItem, &CFriendListGui::OnDestroyItem,
                        &CFriendListGui::OnClickedItem, fl::kListX, fl::kListY, fl::kRowPitch - fl::kRowHeight, kRows,
                        0);
    // Departure [friend-row-columns-over-buttons]: a row's level, location and channel boxes are made after the
    // row buttons, not before, so a selected row's face is painted under them rather than over them. They take
    // no pointer, which goes through them to the row.
    for (int k = 0; k < kRows; ++k) {
        const int top = fl::kListY + fl::kRowPitch * k, bottom = top + fl::kRowHeight;
        const auto row = static_cast<std::size_t>(k);
        // The parent is the root and not the list's own dialog, so the coordinates are the root's
        // and top must come from the same row formula as the buttons.
        auto box = [&](int left, int right) {
            auto* b = new gui::CStaticBox(CRectangle(left, top, right, bottom), m_pRoot, surfaces, 8, 0);
            b->CreateFontStd(const_cast<char*>("detail"), 90, 0);
            b->Enable(false);
            return b;
        };
        // The columns run from 139 to 169, 177 to 239 and 246 to 294, so they stay inside the
        // row's right edge at 295 and leave the left part to the name.
        m_apLevel[row] = box(139, 169);
        m_apLocation[row] = box(177, 239);
        m_apChannel[row] = box(246, 294);
        m_apClassIcon[row] = new gui::CPanel(CRectangle(15, top, 34, bottom), m_pRoot, surfaces);
    }

    // Linked last, when the widgets that HandleEvents can reach exist. An event arriving earlier
    // would find a half-built window.
    LinkMsg(g_EventFriendInfoNotify, nullptr, fl::kPriority);
    LinkMsg(g_EventMsgBoxResult, nullptr, fl::kPriority);
    LinkMsg(g_EventIconPopupResult, nullptr, fl::kPriority);
    m_bLinked = true;
    // The window starts hidden. The rows sit in a dialog of their own, so hiding the window alone
    // is not relied on to hide them.
    Show(false);
    if (m_ButtonList.GetDialog())
        m_ButtonList.GetDialog()->Show(false);
    return 1;
}

// Takes things down from the outside in: the tooltip, the row buttons, the event links and the
// signal connections go before DestroyComponents. The widget pointers are reset without being
// deleted here, so that later code finds null and not a stale address.
void CFriendListGui::Destroy()
{
    HideTooltip();
    m_ButtonList.Destroy();
    if (m_bLinked) {
        UnLinkMsg(g_EventFriendInfoNotify);
        UnLinkMsg(g_EventMsgBoxResult);
        UnLinkMsg(g_EventIconPopupResult);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    m_apBack = {};
    m_apLevel = m_apLocation = m_apChannel = {};
    m_apClassIcon = {};
    m_pTitle = nullptr;
    m_pTabs = nullptr;
    m_pScroll = nullptr;
    DestroyComponents();
    m_pDialogMain = nullptr;
    CQelPLGui::Destroy();
}

// The window and the row dialog must be shown and hidden together, or rows would stay on screen
// without their frame. Closing also removes the tooltip, since the pointer may not leave the row
// in the usual way once the row is hidden.
int CFriendListGui::SwitchDialog(bool open)
{
    Show(open);
    if (gui::CDialog* rows = m_ButtonList.GetDialog())
        rows->Show(open);
    if (!open)
        HideTooltip();
    return 1;
}

// Called by m_ButtonList when it needs a row button. The button is made at 0, 0 with the row's
// size, and the list is left to place it.
gui::CButton* CFriendListGui::OnCreateItem()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    auto* button =
        new gui::CButton(CRectangle(0, 0, fl::kRowWidth, fl::kRowHeight), m_ButtonList.GetDialog(), surfaces, true);
    // The focus surface is added to the pressed state, so a selected row shows it for as long as
    // its button stays down.
    button->AddSurfaceDown(surfaces->GetSurface(fl::kPage, "srfListFoc"));
    button->SetTextStyle(0);
    // The button starts at x 21, so the name starts at 41, clear of the class icon, which ends at
    // 34.
    button->SetTextCoord(20, 4);
    button->SetTextDownCoordDiff(0, 0);
    button->SetTextFont(const_cast<char*>("detail"), 90, 0);
    // m_nItemButtons is the index into m_aItemSlots, and this test keeps it inside the array. A
    // button past kRows would still be returned, but without hover, wheel and toggle handling.
    if (m_nItemButtons < kRows) {
        auto& slots = m_aItemSlots[static_cast<std::size_t>(m_nItemButtons)];
        slots[0] = button->SigMouseMove().Connect(this, &CFriendListGui::OnMouseMove);
        slots[1] = button->SigMouseLeave().Connect(this, &CFriendListGui::OnMouseLeave);
        slots[2] = button->SigMouseWheel().Connect(this, &CFriendListGui::OnCaptureWheelMove);
        slots[3] = button->SigToggled().Connect(this, &CFriendListGui::OnToggled);
        ++m_nItemButtons;
    }
    return button;
}

// Frees what OnCreateItem allocated. The list hands its buttons back here, so they must not be
// deleted elsewhere as well.
void CFriendListGui::OnDestroyItem(gui::CButton* button)
{
    delete button;
}

// Null entries are skipped because the boxes are made late in Create, after the tabs, and are
// dropped again by Destroy. The row button is not touched; its text belongs to m_ButtonList.
void CFriendListGui::ClearRow(int row)
{
    const auto k = static_cast<std::size_t>(row);
    if (m_apLevel[k])
        m_apLevel[k]->Clear();
    if (m_apLocation[k])
        m_apLocation[k]->Clear();
    if (m_apChannel[k])
        m_apChannel[k]->Clear();
    if (m_apClassIcon[k])
        m_apClassIcon[k]->ClearSurface();
}

// Refills the rows from the avatar's friend or block list. It serves the tab signal, and Rebuild
// and a list arrival call it with the current mode to refresh the same tab. With no avatar, the
// rows simply stay empty.
void CFriendListGui::OnTabChanged(int index, int)
{
    m_ButtonList.ClearItem();
    for (int k = 0; k < kRows; ++k)
        ClearRow(k);
    const bool friends = index == FRIEND_LIST;
    // The friend tab starts with all four buttons shown, as nothing is selected yet. Party and
    // whisper are hidden later, by OnClickedItem or UpdateInfo, when the selected friend is
    // offline.
    for (const char* name : {"btnParty", "btnMail", "btnWhisper", "btnBlock"})
        Button(name)->Show(friends);
    CQelSLCommunityGroup* list = nullptr;
    if (index == FRIEND_LIST)
        list = fl::Friends();
    else if (index == BLACK_LIST)
        list = fl::Blocked();
    if (list)
        for (auto it = list->Begin(); it != list->End(); ++it)
            m_ButtonList.AddItem((*it)->wszMemberName, it->get());
    // The mode has to be set before UpdateInfo, which goes by it when it casts itemValue. With the
    // old mode, an entry of the block list would be read as an sFriendMember.
    m_eMode = static_cast<EFriendListMode>(index);
    m_uiSelectedKey = kNoSelection;
    UpdateInfo(0);
}

// Draws the rows on screen: key 0 means all of them, another key the friend with that key, if
// visible. In block mode the key is ignored and the visible rows are all redrawn. The scroll bar
// is brought up to date in either case.
void CFriendListGui::UpdateInfo(std::uint32_t key)
{
    const int count = m_ButtonList.GetItemCount();
    for (int j = 0; j < kRows; ++j) {
        // j is the row on screen and i the place in the list. With m_nTop at 3, row 2 shows item
        // 5.
        const int i = m_ButtonList.m_nTop + j;
        // Rows past the end are left as they are. OnTabChanged has already cleared them when the
        // list got shorter.
        if (i >= count)
            break;
        const auto* item = m_ButtonList.GetItem(i);
        gui::CButton* button = m_ButtonList.GetButton(j);
        if (!item || !button)
            continue;
        if (m_eMode == BLACK_LIST) {
            button->SetText(item->strText.c_str());
            button->SetTextUpColor(kOfflineColour);
            button->SetTextFocusColor(kOfflineColour);
            button->SetTextDownColor(kDownColour);
            // A blocked entry shows its name alone, so the level, location, channel and icon left
            // by a friend must go.
            ClearRow(j);
            continue;
        }
        // This cast holds in friend mode alone; the block branch above has already moved on to the
        // next row.
        const auto* member = static_cast<const sFriendMember*>(item->itemValue);
        if (key != 0 && member->uiKey != key)
            continue;
        const auto k = static_cast<std::size_t>(j);
        button->SetText(member->wszMemberName);
        button->SetTextDownColor(kDownColour);
        const bool selected = member->uiKey == m_uiSelectedKey;
        if (member->bOnline) {
            m_apLevel[k]->SetText(static_cast<int>(member->byLevel));
            m_apChannel[k]->SetText(static_cast<int>(member->byChannel));
            m_apChannel[k]->SetTextColor(kOnlineColour, 1);
            std::wstring area;
            Logic_GetAreaNameFromTblIDX(member->mapTblidx, area);
            m_apLocation[k]->SetText(area.c_str());
            button->SetTextUpColor(kOnlineColour);
            button->SetTextFocusColor(kOnlineColour);
            // Covers a friend who comes online or goes offline while selected: the two buttons
            // follow without another click.
            if (selected) {
                Button("btnParty")->Show(true);
                Button("btnWhisper")->Show(true);
            }
            // The old surface is removed first, as AddSurface adds to the panel and the icon of
            // the friend shown here before would remain.
            m_apClassIcon[k]->ClearSurface();
            m_apClassIcon[k]->AddSurface(Logic_GetPCClassIconSurface(member->byClass, false));
        } else {
            m_apLevel[k]->Clear();
            m_apLocation[k]->Clear();
            m_apChannel[k]->SetText(DisplayText("DST_FRIEND_OFFLINE").c_str());
            m_apChannel[k]->SetTextColor(kOfflineColour, 1);
            button->SetTextUpColor(kOfflineColour);
            button->SetTextFocusColor(kOfflineColour);
            if (selected) {
                Button("btnParty")->Show(false);
                Button("btnWhisper")->Show(false);
            }
            m_apClassIcon[k]->ClearSurface();
        }
        // One friend has one row, so the search can stop. The scroll bar below is still updated,
        // which OnFriendAddRes needs after adding an item.
        if (key != 0)
            break;
    }
    // The range is the number of rows that do not fit. When the list fits it is 0 and not a
    // negative number.
    m_pScroll->SetRange(0, std::max(count - kRows, 0));
    m_pScroll->SetValue(m_ButtonList.m_nTop, 1);
}

// Refills the current tab but keeps the place the user had scrolled to. The first row is saved
// before OnTabChanged empties the list and put back afterwards, and the second UpdateInfo redraws
// the columns for that position.
void CFriendListGui::Rebuild()
{
    const int first = m_ButtonList.m_nTop;
    OnTabChanged(m_eMode, m_eMode);
    m_ButtonList.m_nTop = first;
    m_ButtonList.m_bNeedUpdate = true;
    UpdateInfo(0);
}

void CFriendListGui::OnScrollChanged(int value)
{
    m_ButtonList.m_nTop = value;
    // m_nTop is written directly, so the list has to be told to redraw its buttons. UpdateInfo
    // then moves the columns along; without it, names and levels would belong to different
    // friends.
    m_ButtonList.m_bNeedUpdate = true;
    UpdateInfo(0);
}

void CFriendListGui::OnCaptureWheelMove(int, short delta, CPos&)
{
    if (!IsShow())
        return;
    // One wheel notch is 120. From value 3, a notch up gives 2 and a notch down gives 4, while a
    // delta smaller than 120 divides to 0. The clamp keeps the value inside the range, and m_nTop
    // follows through the bar's value signal.
    const int value = std::clamp(m_pScroll->GetValue() - delta / 120, 0, m_pScroll->GetMaxValue());
    m_pScroll->SetValue(value, 1);
}

// The direction is turned before sorting, so a flag that starts as false makes the first click
// ascending. The avatar's friend list itself is sorted and not the rows, so the order survives a
// change of tab; Rebuild then copies it to the screen.
void CFriendListGui::Sort(std::uint8_t kind, bool& ascending)
{
    ascending = !ascending;
    if (CQelSLFriendList* friends = fl::Friends())
        friends->Sort(kind, ascending ? 1 : 0);
    Rebuild();
}

void CFriendListGui::OnTitleNameClicked(gui::CComponent*)
{
    // Each column keeps its direction between clicks for the whole run.
    static bool bAscentName = false;
    Sort(CQelSLFriendList::SORT_NAME, bAscentName);
}

void CFriendListGui::OnTitleLevelClicked(gui::CComponent*)
{
    static bool bAscentLevel = false;
    Sort(CQelSLFriendList::SORT_LEVEL, bAscentLevel);
}

void CFriendListGui::OnTitleLocClicked(gui::CComponent*)
{
    static bool bAscentLoc = false;
    Sort(CQelSLFriendList::SORT_LOCATION, bAscentLoc);
}

void CFriendListGui::OnTitleChannelClicked(gui::CComponent*)
{
    static bool bAscentChannel = false;
    Sort(CQelSLFriendList::SORT_CHANNEL, bAscentChannel);
}

// The index counts from the start of the list and not from the first visible row. In friend mode a
// click also targets the friend; in block mode it just records the selection that the delete
// button will use.
void CFriendListGui::OnClickedItem(int index)
{
    const auto* item = m_ButtonList.GetItem(index);
    if (!item || !item->itemValue)
        return;
    if (m_eMode == FRIEND_LIST) {
        const auto* member = static_cast<const sFriendMember*>(item->itemValue);
        Button("btnParty")->Show(member->bOnline != 0);
        Button("btnWhisper")->Show(member->bOnline != 0);
        OnTargeting(member);
    }
    m_uiSelectedKey = item->itemValue->uiKey;
}

void CFriendListGui::OnToggled(gui::CComponent*, bool)
{
    // A toggle also arrives when the selection passes from one row to another. The selection is
    // dropped only if no row is left down, which is the case when the user releases the selected
    // row.
    for (int j = 0; j < kRows; ++j)
        if (gui::CButton* button = m_ButtonList.GetButton(j); button && button->IsDown())
            return;
    m_uiSelectedKey = kNoSelection;
}

// The community target is read after the avatar's target is set, which may
// already have let it go.
void CFriendListGui::OnTargeting(const sFriendMember* member)
{
    // Without a world handle there is nothing to target, and the present target is left alone.
    if (!member || member->hHandle == fl::kNone)
        return;
    if (member->bOnline) {
        // The avatar can target a friend in the world on its own channel only. With the avatar on
        // channel 1 and the friend on channel 3, kNone is passed and the avatar's target is
        // cleared.
        Logic_SobTarget(member->byChannel == Logic_GetCurrentChannel() ? member->hHandle : fl::kNone, 255);
        // An older community target is released before the new one is chosen, so two are not held
        // at once.
        if (const std::uint32_t target = fl::CommunityTarget(); target != fl::kNone)
            CQelSLEventGenerator::CommuTargetRelease(target);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // While the target gauge dialog is open no community target is chosen, and the remembered
        // friend stays as it was.
        if (!dialogs || !dialogs->IsOpenDialog(fl::kTargetGaugeDialog)) {
            CQelSLEventGenerator::CommuTargetSelect(member->uiKey, member->hHandle, member->wszMemberName,
                                                    COMMU_TARGET_FRIEND);
            // Key and handle are remembered as a pair because a removal notice carries the key,
            // while the community target is compared by handle.
            m_uiTargetedFriend = member->uiKey;
            m_hTargetedFriend = member->hHandle;
        }
    } else if (fl::CommunityTarget() != fl::kNone) {
        CQelSLEventGenerator::CommuTargetRelease(member->hHandle);
        Logic_SobTarget(fl::kNone, 255);
    }
}

// The selection is held as a key and looked up at each use. If the friend has been removed
// meanwhile the result is null, where a stored pointer would be left dangling.
const sFriendMember* CFriendListGui::SelectedFriend() const
{
    if (m_uiSelectedKey == kNoSelection)
        return nullptr;
    CQelSLFriendList* friends = fl::Friends();
    return friends ? static_cast<const sFriendMember*>(friends->GetMemberbyKey(m_uiSelectedKey)) : nullptr;
}

// Works as SelectedFriend does, but on the block list, whose entries are plain sCommunityMember.
const sCommunityMember* CFriendListGui::SelectedBlocked() const
{
    if (m_uiSelectedKey == kNoSelection)
        return nullptr;
    CQelSLBlackList* blocked = fl::Blocked();
    return blocked ? blocked->GetMemberbyKey(m_uiSelectedKey) : nullptr;
}

// Opens the box for the name and sends nothing. The request goes out from OnMsgBoxResult, which
// tells the two cases apart by the key used here.
void CFriendListGui::OnAddBtnClicked(gui::CComponent*)
{
    fl::Alarm(m_eMode == FRIEND_LIST ? fl::kFriendAdd : fl::kBlackAdd);
}

void CFriendListGui::OnPartyBtnClicked(gui::CComponent*)
{
    // The user is told when nothing is selected. A key that is no longer in the list passes this
    // test but yields no member below, and the click then does nothing. Mail, whisper, block and
    // delete keep the same two steps.
    if (m_uiSelectedKey == kNoSelection) {
        fl::Alarm("DST_FRIEND_INVALID_USER");
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (const sFriendMember* member = SelectedFriend(); member && global && global->GetGamePacketGenerator())
        global->GetGamePacketGenerator()->SendPartyInvite_CharID(member->uiKey);
}

void CFriendListGui::OnMailBtnClicked(gui::CComponent*)
{
    if (m_uiSelectedKey == kNoSelection) {
        fl::Alarm("DST_FRIEND_INVALID_USER");
        return;
    }
    if (const sFriendMember* member = SelectedFriend())
        CVyrEventGenerator::OpenSendMail(member->wszMemberName);
}

void CFriendListGui::OnWhisperClicked(gui::CComponent*)
{
    if (m_uiSelectedKey == kNoSelection) {
        fl::Alarm("DST_FRIEND_INVALID_USER");
        return;
    }
    if (const sFriendMember* member = SelectedFriend())
        CVyrEventGenerator::SetTextToInputChat(fl::Whisper(member->wszMemberName).c_str());
}

void CFriendListGui::OnBlockClicked(gui::CComponent*)
{
    if (m_uiSelectedKey == kNoSelection) {
        fl::Alarm("DST_FRIEND_INVALID_USER");
        return;
    }
    // Asks for the friend to be moved to the block list. The row stays until TU_FRIEND_MOVE_RES
    // arrives and OnFriendNotify rebuilds the list.
    if (const sFriendMember* member = SelectedFriend(); member && fl::Chat())
        fl::Chat()->SendFriend_Move_Req(member->uiKey, member->wszMemberName);
}

void CFriendListGui::OnDeleteClicked(gui::CComponent*)
{
    if (m_uiSelectedKey == kNoSelection) {
        fl::Alarm("DST_FRIEND_INVALID_USER");
        return;
    }
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    // The mode decides which list the key is looked up in. The name found here is for the question
    // in the box; OnMsgBoxResult looks the selection up again on confirmation, so if a rebuild has
    // cleared it meanwhile no request is sent.
    const sCommunityMember* member =
        m_eMode == FRIEND_LIST ? static_cast<const sCommunityMember*>(SelectedFriend()) : SelectedBlocked();
    if (member && alarms)
        alarms->FormattedAlarmMessage(m_eMode == FRIEND_LIST ? fl::kFriendDel : fl::kBlackDel, 0, nullptr,
                                      member->wszMemberName);
}

void CFriendListGui::OnCloseBtnClicked(gui::CComponent*)
{
    // The tutorial can forbid closing, and the click is then ignored.
    if (!Logic_CanMouseInput_in_Tutorial(fl::kTutorialCloseKind))
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

void CFriendListGui::OnClickedBtnHelp(gui::CComponent*)
{
    CVyrEventGenerator::OpenHelpContent(kDialogId);
}

// Refuses a null name silently and a blocked name with an alarm. It serves friend and block
// requests alike, so a name must leave the block list before it can be added as a friend. The mode
// does not affect the answer.
bool CFriendListGui::IsEnableAdd(const wchar_t* name, EFriendListMode)
{
    if (!name)
        return false;
    if (CQelSLBlackList* blocked = fl::Blocked(); blocked && blocked->GetMemberbyName(name)) {
        fl::Alarm("DST_FRIEND_ERR_EXIST_BLACK");
        return false;
    }
    return true;
}

void CFriendListGui::OnMsgBoxResult(int result, const char* key, const wchar_t* text)
{
    // Result 1 is the one answer that leads to a request; any other leaves things as they are.
    if (result != 1 || !key)
        return;
    CChatPacketGenerator* chat = fl::Chat();
    const bool friendAdd = std::strcmp(key, fl::kFriendAdd) == 0;
    if (friendAdd || std::strcmp(key, fl::kBlackAdd) == 0) {
        // Must come before wcslen, because it is what turns away a null text.
        if (!IsEnableAdd(text, FRIEND_LIST))
            return;
        const std::size_t length = std::wcslen(text);
        // A name of 17 characters is too long and one of 1 too short; 2 and 16 both pass. The
        // length is tested here because the name was typed by hand, while the popup takes names
        // from existing objects.
        if (length > static_cast<std::size_t>(fl::kMostNameCharacters))
            fl::Alarm("DST_FRIEND_TOO_OVER_NAME");
        else if (length < static_cast<std::size_t>(fl::kLeastNameCharacters))
            fl::Alarm("CHARACTER_TOO_SHORT_NAME");
        else if (chat && friendAdd)
            chat->SendFriend_Add_Req(text);
        else if (chat)
            chat->SendFriend_Black_Add_Req(text);
    } else if (std::strcmp(key, fl::kFriendDel) == 0) {
        // The member comes from the current selection and not from the box, so a selection lost
        // meanwhile gives null and nothing is sent.
        if (const sFriendMember* member = SelectedFriend(); member && chat)
            chat->SendFriend_Del_Req(member->uiKey, member->wszMemberName);
    } else if (std::strcmp(key, fl::kBlackDel) == 0) {
        if (const sCommunityMember* member = SelectedBlocked(); member && chat)
            chat->SendFriend_Black_Del_Req(member->uiKey, member->wszMemberName);
    }
}

void CFriendListGui::OnIconPopupResult(std::uint32_t serial, int work)
{
    // The popup event also carries work meant for others, so foreign ids are dropped before the
    // object is looked up.
    if (work != fl::kPopupFriendAdd && work != fl::kPopupWhisper && work != fl::kPopupBlock)
        return;
    CQelSob* object = CQelSobManager::Find(serial);
    const wchar_t* name = object ? Logic_GetName(object) : nullptr;
    if (!name)
        return;
    CChatPacketGenerator* chat = fl::Chat();
    if (work == fl::kPopupFriendAdd) {
        if (IsEnableAdd(name, FRIEND_LIST) && chat)
            chat->SendFriend_Add_Req(name);
    } else if (work == fl::kPopupWhisper) {
        CVyrEventGenerator::SetTextToInputChat(fl::Whisper(name).c_str());
    } else {
        CQelSLBlackList* blocked = fl::Blocked();
        CQelSLFriendList* friends = fl::Friends();
        // A name already in either list is skipped without an alarm. A friend is blocked through
        // OnBlockClicked, which sends a move request instead of an add request.
        const bool listed = (blocked && blocked->GetMemberbyName(name)) || (friends && friends->GetMemberbyName(name));
        if (!listed && chat)
            chat->SendFriend_Black_Add_Req(name);
    }
}

// Appends the new friend instead of rebuilding, so the selection and the scroll position stay.
// UpdateInfo fills the row if it is on screen and widens the scroll range.
void CFriendListGui::OnFriendAddRes(std::uint32_t key)
{
    CQelSLFriendList* friends = fl::Friends();
    sCommunityMember* member = friends ? friends->GetMemberbyKey(key) : nullptr;
    if (!member)
        return;
    m_ButtonList.AddItem(member->wszMemberName, member);
    UpdateInfo(key);
}

// Appends as OnFriendAddRes does. The key passed on has no effect in block mode, where UpdateInfo
// redraws the visible rows.
void CFriendListGui::OnBlackListAddRes(std::uint32_t key)
{
    CQelSLBlackList* blocked = fl::Blocked();
    sCommunityMember* member = blocked ? blocked->GetMemberbyKey(key) : nullptr;
    if (!member)
        return;
    m_ButtonList.AddItem(member->wszMemberName, member);
    UpdateInfo(key);
}

// Announces a friend's login by an alarm and a side hint, whichever tab is open. It leaves the
// rows alone, and a key that is not in the friend list is ignored.
void CFriendListGui::OnFriendLogin(std::uint32_t key)
{
    CQelSLFriendList* friends = fl::Friends();
    const sCommunityMember* member = friends ? friends->GetMemberbyKey(key) : nullptr;
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    if (!member)
        return;
    if (alarms)
        alarms->FormattedAlarmMessage("DST_FRIEND_MSG_LOGIN", 0, nullptr, member->wszMemberName);
    // Stays empty when the language text is missing or blank; the notice is then shown with its
    // title alone.
    std::wstring hint;
    if (const wchar_t* format = CDisplayStringManager::GetInstance()->GetString("DST_SIDEICON_HINT_FRIEND_TEXT");
        format && *format) {
        // Departure [language-format-checked]: the language text goes through the checked formatter, never to
        // printf, so a text that does not fit the friend's name is shown as it stands.
        const SVyrFormatArg name[] = {SVyrFormatArg(member->wszMemberName)};
        VyrFormatText(format, name, hint, {.uiMaxLength = fl::kMostCommandCharacters - 1});
    }
    CQelSLEventGenerator::TumoNotify(DisplayText("DST_SIDEICON_HINT_FRIEND_TITLE").c_str(), hint.c_str(), 1, 5.0f);
}

void CFriendListGui::OnFriendNotify(int type, std::uint32_t value)
{
    // For the notices about one member, value is the member's key. The mode tests keep a notice
    // for one list from changing the rows of the other, since both tabs share the same buttons.
    switch (type) {
    case 0: OnFriendLogin(value); break;
    case TU_FRIEND_ADD_RES:
        if (m_eMode == FRIEND_LIST)
            OnFriendAddRes(value);
        break;
    case TU_FRIEND_DEL_RES:
        // A deleted friend does not affect the block tab. A move changes both lists, so it enters
        // below this test and rebuilds whichever tab is open.
        if (m_eMode == BLACK_LIST)
            break;
        [[fallthrough]];
    case TU_FRIEND_MOVE_RES:
        // Departure [friend-removal-target-by-handle]: the community target holds the friend's world handle, never
        // its character id, so the removed friend is matched through the character id and handle it was picked
        // with.
        if (value == m_uiTargetedFriend && m_hTargetedFriend == fl::CommunityTarget()) {
            CQelSLEventGenerator::CommuTargetRelease(m_hTargetedFriend);
            Logic_SobTarget(fl::kNone, 255);
            m_uiTargetedFriend = m_hTargetedFriend = kNoSelection;
        }
        Rebuild();
        break;
    // A newly arrived list is filled in directly, without Rebuild's saving and restoring of the
    // first visible row.
    case TU_FRIEND_LIST_INFO: OnTabChanged(m_eMode, m_eMode); break;
    case TU_FRIEND_BLACK_ADD_RES:
        if (m_eMode == BLACK_LIST)
            OnBlackListAddRes(value);
        break;
    case TU_FRIEND_BLACK_DEL_RES:
        if (m_eMode == BLACK_LIST)
            Rebuild();
        break;
    case TU_FRIEND_INFO:
    case TU_FRIEND_INFO_CHANGE:
        if (m_eMode == FRIEND_LIST)
            UpdateInfo(value);
        break;
    default: break;
    }
}

// The info window is shared between dialogs, so it is hidden only when this one asked for it.
// Otherwise moving over a row could close another dialog's tooltip.
void CFriendListGui::HideTooltip()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(false, 0, 0, 0, nullptr, 255);
}

void CFriendListGui::OnMouseMove(int, int, int)
{
    if (m_eMode == FRIEND_LIST) {
        // The global mouse position is used because the button's rectangle below is in screen
        // coordinates too.
        const CPos mouse(CMouse::m_nX, CMouse::m_nY);
        for (int j = 0; j < kRows; ++j) {
            const auto* item = m_ButtonList.GetItem(m_ButtonList.m_nTop + j);
            gui::CButton* button = m_ButtonList.GetButton(j);
            // Items fill the rows from the top, so the first row without one ends the search.
            if (!item || !button)
                break;
            const auto* member = static_cast<sFriendMember*>(item->itemValue);
            const CRectangle rect = button->GetScreenRect();
            // An offline friend has no tooltip. The loop then runs out and the tooltip of the row
            // before is hidden, as it is in block mode.
            if (member->bOnline && rect.PtInRect(mouse)) {
                // The member's own data is passed with this dialog's id, which is what HideTooltip
                // later compares to know the window is its own.
                if (CInfoWndManager* info = CInfoWndManager::GetInstance())
                    info->ShowInfoWindow(true, fl::kFriendTooltip, rect.left, rect.top, item->itemValue, kDialogId);
                return;
            }
        }
    }
    HideTooltip();
}

void CFriendListGui::OnMouseLeave(gui::CComponent*)
{
    HideTooltip();
}

void CFriendListGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

void CFriendListGui::HandleEvents(RWS::CMsg& msg)
{
    // The branches below read the data without a test of their own, so a message that carries none
    // is dropped here.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventFriendInfoNotify.GetRegisteredMsgs()) {
        const auto& notify = *static_cast<const SQelEventFriendInfoNotify*>(msg.pData);
        OnFriendNotify(notify.nNotifyType, notify.targetID);
    } else if (msg.Id == g_EventMsgBoxResult.GetRegisteredMsgs()) {
        const auto& result = *static_cast<const SVyrEventMsgBoxResult*>(msg.pData);
        // The inner data may be absent, and the text is then null. The delete answers do not use
        // it, and the add answers refuse it in IsEnableAdd.
        OnMsgBoxResult(result.iResult, result.pcKey, result.pData ? result.pData->pwcText : nullptr);
    } else if (msg.Id == g_EventIconPopupResult.GetRegisteredMsgs()) {
        const auto& result = *static_cast<const SVyrEventIconPopupResult*>(msg.pData);
        OnIconPopupResult(result.uiSerial, result.nWorkId);
    }
}
