// The chat dialog keeps the mode and targets; the receiver writes into its
// output windows and the sender reads its mode. Closing the chat also ends
// the chat-resizing modes: the resize would go on without its window.
#include "VyrClient/Client/Main/ui/chat/CChatGui.h"

#include <wchar.h>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrNameLogic.h"
#include "VyrClient/Client/Main/ui/chat/CChatDisplayGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatOptionGui.h"
#include "VyrClient/Client/Main/ui/options/COptionWindowGui.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/VyrLogicRules.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/text/QelTokenizerW.h"

namespace cchatgui_detail {

constexpr std::uint32_t kTutorialWorld = 0x10001;
constexpr int kOptionWindow = 59;
constexpr int kSkillUpdate = 16;

// A row ties a shortcut's string key to the mode it selects. The negative codes equal no chat
// mode, so the test in ApplyShortcut that skips the current mode lets both whisper rows through,
// and a player already whispering can still switch to another name.
struct SShortcut {
    const char* key;
    int mode; // the mode it sets; -1 the whisper name, -2 the last whisper sender
};
// Rows are tried from the top and the first match wins, so the order decides if a typed line could
// fit two of them.
constexpr SShortcut kShortcuts[] = {
    {"DST_CHAT_SHORT_CUT_GENERAL", CHAT_TYPE_GENERAL},
    {"DST_CHAT_SHORT_CUT_TRADE", CHAT_TYPE_TRADE},
    {"DST_CHAT_SHORT_CUT_FIND_PARTY", CHAT_TYPE_FIND_PARTY},
    {"DST_CHAT_SHORT_CUT_PARTY", CHAT_TYPE_PARTY},
    {"DST_CHAT_SHORT_CUT_GUILD", CHAT_TYPE_GUILD},
    {"DST_CHAT_SHORT_CUT_SHOUT", CHAT_TYPE_SHOUT},
    {"DST_CHAT_SHORT_CUT_WHISPER", -1},
    {"DST_CHAT_SHORT_CUT_LAST_WHISPER_USER", -2},
};

// Null while the manager singleton is missing, which is why every focus change below tests the
// result first.
gui::CGUIManager* Manager()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    return guis ? guis->GetGuiManager() : nullptr;
}

// The focus slots of the input box drive this flag: 1 on focus gained, 0 on focus lost.
void SetTyping(int on)
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_bTextInputFocus = on;
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

} // namespace cchatgui_detail

namespace ccg = cchatgui_detail;

CChatGui::CChatGui(const char* name) : CQelPLGui(name) {}

// The display windows are raw pointers that Destroy deletes. This destructor does not free them,
// so Destroy has to run before the object goes away.
CChatGui::~CChatGui() = default;

// Returns 1 once everything is built and linked, 0 at the first required piece that fails. A
// failure keeps what was already built; Destroy tests the pointers and m_bLinked, so it can take
// down a half-built chat.
int CChatGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\Chat.srf", "gui\\Chat.frm"))
        return 0;
    gui::CGUIManager* manager = ccg::Manager();
    CreateComponents(manager);
    m_pRoot = GetComponent("dlgMain");
    m_pManager = GetComponent("dlgManager");
    m_pInput = dynamic_cast<gui::CInputBox*>(GetComponent("inbChat"));
    if (!m_pRoot || !m_pManager || !m_pInput)
        return 0;
    m_pRoot->SetPriority(32000);
    m_pInput->SetMaxLength(kMaxInput);
    m_pInput->SetCaretSize(2, 12);
    // kModeButtons, kModePanels and kModeNames are indexed by mode, as is kModeColour in
    // SetChatType, so all four must keep the order of the chat types. A button or panel absent
    // from the form is skipped and does not fail Create.
    for (int mode = 0; mode < kModes; ++mode) {
        if (auto* button = dynamic_cast<gui::CButton*>(GetComponent(kModeButtons[mode]))) {
            button->SetToolTip(DisplayText(kModeNames[mode]));
            // The slot is kept in m_vecModeSlots so that Destroy can drop the connection before
            // the components go.
            m_vecModeSlots.push_back(button->SigClicked().Connect(this, &CChatGui::OnClickMovilCanal));
        }
        if (gui::CComponent* panel = GetComponent(kModePanels[mode]))
            panel->SetToolTip(DisplayText(kModeNames[mode]));
    }
    if (auto* modeSel = dynamic_cast<gui::CButton*>(GetComponent("btnModeSel"))) {
        modeSel->SetToolTip(DisplayText("DST_CHAT_FILTER"));
        m_vecModeSlots.push_back(modeSel->SigClicked().Connect(this, &CChatGui::OnClickModeSel));
    }
    if (auto* option = dynamic_cast<gui::CButton*>(GetComponent("btnOption"))) {
        option->SetToolTip(DisplayText("DST_OPTION_CONTROL_ACTION_WINDOW_OPTION"));
        m_vecModeSlots.push_back(option->SigClicked().Connect(this, &CChatGui::OnClickOption));
    }

    // Built before the SetChatType call further down, which passes the whisper switch on to this
    // window. On failure it is destroyed and reset here, so Destroy finds a null pointer.
    m_pOption = std::make_unique<CChatOptionGui>("ChatOption");
    if (!m_pOption->Create(this)) {
        m_pOption->Destroy();
        m_pOption.reset();
        return 0;
    }
    m_pReceiver = std::make_unique<CChatReceiver>();
    m_pSender = std::make_unique<CChatSender>();
    // The receiver must exist before the first window is added, because AddDisplayGui registers
    // the window with it without a null test.
    if (!m_pReceiver->Create(this) || !m_pSender->Create(this) || !AddDisplayGui(0))
        return 0;

    // Sets the starting mode and the matching text colour. This and the focus change after it come
    // before the focus slots are connected, so neither reaches OnGotFocus or OnLostFocus.
    SetChatType(CHAT_TYPE_GENERAL, nullptr);
    FocusRoot();
    m_slotGotFocus = m_pInput->SigGotFocus().Connect(this, &CChatGui::OnGotFocus);
    m_slotLostFocus = m_pInput->SigLostFocus().Connect(this, &CChatGui::OnLostFocus);
    m_slotReturn = m_pInput->SigReturnPressed().Connect(this, &CChatGui::OnInputReturn);
    m_slotSpace = m_pInput->SigSpaceUp().Connect(this, &CChatGui::OnInputSpaceUp);
    m_slotEsc = m_pInput->SigEscKeyUp().Connect(this, &CChatGui::OnESCKeyUp);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CChatGui::OnMove);
    m_slotResize = m_pRoot->SigResize().Connect(this, &CChatGui::OnResize);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CChatGui::OnPaint);
    m_pInput->SetNativeModeDefault();

    CrearMovil();
    // Rests the chat on the bottom left of the client area: with a client height of 768 and a root
    // 200 high, y is 568. The move slot is already connected, so a move signal from this also
    // places the option window and the displays.
    if (CVyrGlobal* g = CVyrGlobal::GetInstance())
        m_pRoot->SetPosition(0, g->m_iClientHeight - m_pRoot->GetHeight());

    // Destroy unlinks the same nine events from its own list. An event added here must be added
    // there too, or it stays linked to a destroyed dialog.
    for (RWS::CEventId* id : {&g_EventChatGuiMode, &g_EventSetTextToChatInput, &g_EventPartyUpdateValue,
                              &g_EventNotifyGuild, &g_EventGameServerChangeOut, &g_EventGameChatOption,
                              &g_EventChangeWorldConceptState, &g_EventSobInfoUpdate, &g_EventResize})
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    // The input map calls back into this object, so these two links have to be undone in Destroy,
    // under the same m_bLinked flag.
    if (CInputActionMap* keys = CInputActionMap::GetInstance()) {
        keys->LinkTabKey(this, &CChatGui::ActionMapTabKey);
        keys->LinkChatPageChange(this, &CChatGui::ActionMapChangeTab);
    }
    return 1;
}

// Takes the chat down in dependency order: event links, focus, sender, receiver and option window,
// displays, slots, and last the components those slots were connected to.
void CChatGui::Destroy()
{
    // Skips the unlinking when Create failed before linking, or when Destroy runs a second time.
    if (m_bLinked) {
        for (RWS::CEventId* id : {&g_EventChatGuiMode, &g_EventSetTextToChatInput, &g_EventPartyUpdateValue,
                                  &g_EventNotifyGuild, &g_EventGameServerChangeOut, &g_EventGameChatOption,
                                  &g_EventChangeWorldConceptState, &g_EventSobInfoUpdate, &g_EventResize})
            UnLinkMsg(*id);
        m_bLinked = false;
        if (CInputActionMap* keys = CInputActionMap::GetInstance()) {
            keys->UnLinkTabKey();
            keys->UnLinkChatPageChane();
        }
    }
    // Focus leaves the input box while the box and its lost-focus slot still exist, so OnLostFocus
    // can still clear the typing flag. Later the manager would be left holding a destroyed
    // control.
    if (gui::CGUIManager* manager = ccg::Manager(); m_pInput && manager && manager->GetFocus() == m_pInput)
        manager->SetFocus(manager);
    if (m_pSender)
        m_pSender->Destroy();
    m_pSender.reset();
    // The receiver is shut down here but its object is kept until line order allows its reset
    // below, because DestroyDisplay still unregisters each window from it.
    if (m_pReceiver)
        m_pReceiver->Destroy();
    if (m_pOption)
        m_pOption->Destroy();
    m_pOption.reset();
    // DestroyDisplay frees the window but leaves its pointer in the vector, hence the clear right
    // after the loop.
    for (CChatDisplayGui* display : m_vecDisplay)
        DestroyDisplay(display);
    m_vecDisplay.clear();
    m_pReceiver.reset();
    m_vecModeSlots.clear();
    m_vecTouchSlots.clear();
    m_slotGotFocus = m_slotLostFocus = m_slotReturn = m_slotSpace = m_slotEsc = gui::CSlot();
    m_slotMove = m_slotResize = m_slotPaint = gui::CSlot();
    DestroyComponents();
    // These pointed into the components just destroyed; nulling them makes the null tests in the
    // other methods hold after Destroy.
    m_pManager = nullptr;
    m_pInput = nullptr;
    m_pTouchBackground = nullptr;
    CQelPLGui::Destroy();
}

// Unregisters before deleting, so the receiver keeps no pointer to a freed window. The caller must
// remove the pointer from m_vecDisplay itself.
void CChatGui::DestroyDisplay(CChatDisplayGui* display)
{
    if (m_pReceiver)
        m_pReceiver->UnregisterNotify(display);
    display->Destroy();
    delete display;
}

// Creates a window and hands its ownership to m_vecDisplay. Registration comes after a successful
// Create, so the failure path has nothing to unregister.
bool CChatGui::AddDisplayGui(unsigned char index)
{
    auto* display = new CChatDisplayGui("ChatDisplay");
    if (!display->Create(this)) {
        display->Destroy();
        delete display;
        return false;
    }
    display->SetIndex(index);
    // A new window takes over the lock and alpha already in force, since the option events reach
    // only the windows that exist when they arrive.
    display->Lock(m_bLockDisplay);
    display->SetAlphaWeight(m_byAlpha);
    m_pReceiver->RegisterNotify(display);
    m_vecDisplay.push_back(display);
    return true;
}

// Shows or hides the dialog together with its display windows. Opening stops after that; closing
// goes on to shut the option window and any chat resize. Returns 1 either way.
int CChatGui::SwitchDialog(bool open)
{
    Show(open);
    for (CChatDisplayGui* display : m_vecDisplay)
        display->Show(open);
    if (open)
        return 1;
    if (m_pOption)
        m_pOption->SwitchDialog(false);
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        const int mode = dialogs->GetMode();
        // The test is a range over the enum, so every dialog mode declared between these two
        // values is ended as well.
        if (mode >= CDialogManager::DIALOGMODE_CHATTING_RESIZE_HORI &&
            mode <= CDialogManager::DIALOGMODE_CHATTING_RESIZE_VERT)
            dialogs->OffMode();
    }
    return 1;
}

void CChatGui::SetDismovableDisplayPositioin(int)
{
    MovilUbicarDisplay();
}

// Giving focus to the manager itself takes it away from whichever control held it, the input box
// included.
void CChatGui::FocusRoot()
{
    if (gui::CGUIManager* manager = ccg::Manager())
        manager->SetFocus(manager);
}

bool CChatGui::HasParty() const
{
    return Avatar_HasParty();
}

// No guild object counts as no guild, and an object without a group does too.
bool CChatGui::HasGuild() const
{
    return Avatar_Guild() && Avatar_Guild()->IsHaveGroup();
}

// All changes of mode pass through here, so the option window, the text colour and the touch bar
// stay in step with m_eChatType. It does not check party or guild membership; the callers do that
// first.
void CChatGui::SetChatType(eChatType mode, const wchar_t* whisperTarget)
{
    // Kinds above shout are refused and the current mode stays.
    if (mode > CHAT_TYPE_SHOUT)
        return;
    if (m_pOption)
        m_pOption->EnableCatting(CHAT_TYPE_WHISPER, mode == CHAT_TYPE_WHISPER);
    m_eChatType = mode;
    // Only whisper mode writes the target, with null stored as an empty name. Other modes leave it
    // alone: after whispering to "Ana", Tab can move to general and later come round to whisper
    // with "Ana" still set.
    if (mode == CHAT_TYPE_WHISPER)
        m_strWhisperTarget = whisperTarget ? whisperTarget : L"";
    if (m_pInput)
        m_pInput->SetTextColor(kModeColour[mode]);
    m_bTouchWhisperHint = false;
    // Focus returns to the input only while the bar is expanded, so a mode change forced by an
    // event does not start typing on a collapsed one.
    if (m_bTouchExpanded && m_pInput)
        if (gui::CGUIManager* manager = ccg::Manager())
            manager->SetFocus(m_pInput);
    MovilRefrescar();
}

// Ignores null and the player's own name in any letter case, so the last-sender shortcut cannot
// aim at the player.
void CChatGui::SetLastRecieveWhisperName(const wchar_t* name)
{
    if (!name || wcscasecmp(name, Logic_GetAvatarName()) == 0)
        return;
    m_strLastWhisper = name;
}

void CChatGui::Option_LockChatDisplay(bool lock)
{
    m_bLockDisplay = lock;
    for (CChatDisplayGui* display : m_vecDisplay)
        display->Lock(lock);
}

// Removes the window with that index but keeps the last one, so the chat has somewhere to write.
// An unknown index removes nothing.
void CChatGui::Option_LessDisplayGui(unsigned char index)
{
    if (m_vecDisplay.size() <= 1)
        return;
    for (auto it = m_vecDisplay.begin(); it != m_vecDisplay.end(); ++it)
        if ((*it)->GetIndex() == index) {
            DestroyDisplay(*it);
            // Erasing invalidates the iterator, so the loop must stop here.
            m_vecDisplay.erase(it);
            break;
        }
    // Closes the gap in the indices, by which the option events address windows: after removing 1
    // from 0, 1, 2, the old window 2 answers to 1.
    for (std::size_t i = 0; i < m_vecDisplay.size(); ++i)
        m_vecDisplay[i]->SetIndex(static_cast<unsigned char>(i));
    // Where dialogs cannot be moved by hand, the remaining windows are placed again by the chat
    // itself.
    if (CDialogManager* dialogs = CDialogManager::GetInstance(); dialogs && !dialogs->IsDialogMovable())
        MovilUbicarDisplay();
}

void CChatGui::Option_Alpha(unsigned char alpha)
{
    m_byAlpha = alpha;
    for (CChatDisplayGui* display : m_vecDisplay)
        display->SetAlphaWeight(alpha);
}

// Looks the window up by its index, not by its place in the vector; an index without a window
// changes nothing.
void CChatGui::Option_DisplayChatLogType(unsigned char window, eChatType kind, int enable)
{
    for (CChatDisplayGui* display : m_vecDisplay)
        if (display->GetIndex() == window)
            display->EnableLogType(kind, enable);
}

void CChatGui::OnGotFocus()
{
    ccg::SetTyping(1);
    if (m_pManager)
        m_pManager->Show(m_bTouchExpanded);
}

void CChatGui::OnLostFocus()
{
    ccg::SetTyping(0);
}

// Return on an empty line folds the chat away, while a line with text is sent and keeps the focus
// for the next one.
void CChatGui::OnInputReturn()
{
    const wchar_t* text = m_pInput ? m_pInput->GetText() : nullptr;
    if (!text || !*text) {
        MovilContraer();
        return;
    }
    SendInputLine();
}

void CChatGui::SendInputLine()
{
    if (!m_pInput)
        return;
    if (const wchar_t* text = m_pInput->GetText(); text && *text) {
        // Copied because the text belongs to the input box, which could change while the sender
        // works on it.
        const std::wstring line = text;
        if (m_pSender)
            m_pSender->InputText(line.c_str());
        m_pInput->Clear();
    }
    if (gui::CGUIManager* manager = ccg::Manager())
        manager->SetFocus(m_pInput);
}

void CChatGui::OnESCKeyUp()
{
    FocusRoot();
    // One-shot flag: HandleEvents drops the next chat mode event, so the key that left the input
    // does not bring it straight back.
    m_bIgnoreNextOpen = true;
    CVyrEventGenerator::DialogEvent(DIALOG_EVENT_SKIP_ESCAPE, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
}

void CChatGui::OnInputSpaceUp()
{
    ApplyShortcut();
}

// Turns a typed shortcut such as a slash command into a mode change. It runs on each space
// released in the input and after an event fills the box. Text without a leading slash, or
// matching no row, stays as typed.
void CChatGui::ApplyShortcut()
{
    if (!CQelSLGlobal::FindAvatar()) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return;
    }
    const wchar_t* typed = m_pInput ? m_pInput->GetText() : nullptr;
    if (!typed || *typed != L'/')
        return;
    // Copied before any Clear, since typed points at the input box's own text.
    std::wstring text = typed;
    std::wstring rest;
    for (const ccg::SShortcut& shortcut : ccg::kShortcuts) {
        // The shortcut of the current mode is passed over, so its text stays in the box.
        if (shortcut.mode == m_eChatType)
            continue;
        // Each row is tried under two keys, for example DST_CHAT_SHORT_CUT_PARTY and
        // DST_CHAT_SHORT_CUT_PARTY_LOCAL.
        if (!CChatSender::HaveShortCut(rest, text, shortcut.key, std::string(shortcut.key) + "_LOCAL"))
            continue;
        switch (shortcut.mode) {
        case CHAT_TYPE_PARTY:
            // Cleared with or without a party, so a refused shortcut leaves the alarm but no text,
            // and the mode stays as it was.
            m_pInput->Clear();
            if (HasParty())
                SetChatType(CHAT_TYPE_PARTY, m_strWhisperTarget.c_str());
            else
                ccg::Alarm("DST_CHAT_FAIL_TO_NO_PARTY");
            return;
        case CHAT_TYPE_GUILD:
            m_pInput->Clear();
            if (HasGuild())
                SetChatType(CHAT_TYPE_GUILD, m_strWhisperTarget.c_str());
            else
                ccg::Alarm("DST_CHAT_FAIL_TO_NO_GUILD");
            return;
        case -1: {
            CQelTokenizerW tokens(text.c_str());
            std::wstring name;
            // Each read overwrites the one before, so name ends as the third token.
            for (int i = 0; i < 3; ++i)
                name = tokens.PeekNextToken();
            // An unusable name leaves the text in place, so the player can go on typing and the
            // next space tries again.
            if (!Logic_IsUsableCharacterName(name.c_str()))
                return;
            m_pInput->Clear();
            // A missing avatar name is compared as an empty string. Letter case counts here,
            // unlike in SetLastRecieveWhisperName.
            if (name == (Logic_GetAvatarName() ? Logic_GetAvatarName() : L""))
                ccg::Alarm("DST_CHAT_CAN_SEND_WHISPER_TO_ME");
            else
                SetChatType(CHAT_TYPE_WHISPER, name.c_str());
            return;
        }
        case -2:
            m_pInput->Clear();
            // With no whisper received yet the box is just cleared and the mode stays.
            if (!m_strLastWhisper.empty())
                SetChatType(CHAT_TYPE_WHISPER, m_strLastWhisper.c_str());
            return;
        default:
            m_pInput->Clear();
            // Modes landing here need no membership test. SetChatType ignores the target for them,
            // so the stored whisper name survives.
            SetChatType(static_cast<eChatType>(shortcut.mode), m_strWhisperTarget.c_str());
            return;
        }
    }
}

// Steps to the next mode the player can use, wrapping past the last one to 0. Guild, party and
// whisper are skipped without a guild, a party or a stored target. At most kModes steps are taken,
// and the last of them is back at the starting mode.
int CChatGui::ActionMapTabKey()
{
    if (!CQelSLGlobal::FindAvatar()) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return 1;
    }
    int mode = m_eChatType;
    for (int step = 0; step < kModes; ++step) {
        mode = (mode + 1) % kModes;
        if ((mode == CHAT_TYPE_GUILD && !HasGuild()) || (mode == CHAT_TYPE_PARTY && !HasParty()) ||
            (mode == CHAT_TYPE_WHISPER && m_strWhisperTarget.empty()))
            continue;
        break;
    }
    SetChatType(static_cast<eChatType>(mode), m_strWhisperTarget.c_str());
    return 1;
}

// Scrolls every display window together, down for any direction but 0.
int CChatGui::ActionMapChangeTab(unsigned int direction)
{
    for (CChatDisplayGui* display : m_vecDisplay) {
        if (direction != 0)
            display->PageDown();
        else
            display->PageUp();
    }
    return 1;
}

// Picks the branch by message id and casts pData to that event's type, so an id must be paired
// with the right structure. Branches that read the data test it for null first.
void CChatGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventChatGuiMode.GetRegisteredMsgs()) {
        // Tested before the data is read, so a request to close uses up the flag just as one to
        // open does.
        if (m_bIgnoreNextOpen) {
            m_bIgnoreNextOpen = false;
            return;
        }
        const auto* mode = static_cast<const SVyrEventChatGuiMode*>(msg.pData);
        if (!mode)
            return;
        if (mode->bMode == 1) {
            CDialogManager* dialogs = CDialogManager::GetInstance();
            // During narration the request is dropped, so the input cannot take the focus.
            if (dialogs && dialogs->GetMode() == CDialogManager::DIALOGMODE_NARRATION)
                return;
            MovilExpandir();
            if (gui::CGUIManager* manager = ccg::Manager(); manager && m_pInput)
                manager->SetFocus(m_pInput);
        } else if (gui::CGUIManager* manager = ccg::Manager(); manager && manager->GetFocus() == m_pInput) {
            // Reached only while the input holds the focus, so closing the chat does not take it
            // from another control.
            FocusRoot();
        }
    } else if (msg.Id == g_EventSetTextToChatInput.GetRegisteredMsgs()) {
        MovilExpandir();
        CVyrEventGenerator::ChatGuiMode(1);
        if (m_pInput && msg.pData)
            m_pInput->SetText(static_cast<const wchar_t*>(msg.pData));
        // Text set by an event may already be a complete shortcut, so it is tried at once and not
        // on the next space.
        ApplyShortcut();
    } else if (msg.Id == g_EventPartyUpdateValue.GetRegisteredMsgs()) {
        const auto* update = static_cast<const SQelEventPartyUpdateValue*>(msg.pData);
        // Leaves party mode on this update, since lines typed in it would have no party to go to.
        if (update && update->iValueType == 1 && m_eChatType == CHAT_TYPE_PARTY)
            SetChatType(CHAT_TYPE_GENERAL, nullptr);
    } else if (msg.Id == g_EventNotifyGuild.GetRegisteredMsgs()) {
        // The notice's kind is its first word.
        const auto* kind = static_cast<const std::int32_t*>(msg.pData);
        if (kind && *kind == 9 && m_eChatType == CHAT_TYPE_GUILD)
            SetChatType(CHAT_TYPE_GENERAL, nullptr);
    } else if (msg.Id == g_EventGameServerChangeOut.GetRegisteredMsgs()) {
        // The registered actions go with the old server; the skill update branch below registers
        // them again.
        if (m_pSender)
            m_pSender->UnregAllSocialAction();
        if (m_eChatType == CHAT_TYPE_GUILD || m_eChatType == CHAT_TYPE_PARTY)
            SetChatType(CHAT_TYPE_GENERAL, nullptr);
    } else if (msg.Id == g_EventChangeWorldConceptState.GetRegisteredMsgs()) {
        const auto* world = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        if (world && static_cast<std::uint32_t>(world->eWorldConcept) == ccg::kTutorialWorld && world->uiState == 3)
            ShowChatGui(m_bAlwaysInput);
    } else if (msg.Id == g_EventSobInfoUpdate.GetRegisteredMsgs()) {
        CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
        if (!avatar || !m_pSender || !Logic_IsUpdateType(ccg::kSkillUpdate, msg.pData))
            return;
        CQelAvatarSkillContainer* skills = Avatar_SkillContainer();
        // Goes through all action slots on each skill update, passing over empty ones, without
        // comparing them to what was registered before.
        for (int slot = 0; skills && slot < CQelAvatarSkillContainer::kActionSkillSlots; ++slot)
            if (CQelSob* action = skills->GetActionSkill(slot))
                m_pSender->RegSocialAction(action);
    } else if (msg.Id == g_EventGameChatOption.GetRegisteredMsgs()) {
        const auto* option = static_cast<const SQelEventGameChatOption*>(msg.pData);
        if (!option)
            return;
        // Until the first type 13 event, settings are applied even if they equal the stored value,
        // so the starting state really reaches the windows. Afterwards repeats are skipped: with
        // m_byAlpha at 100, another type 4 carrying 100 does nothing.
        const bool applied = m_bOptionApplied;
        switch (option->byType) {
        case 0:
            if (!applied || m_bAlwaysInput != (option->byData1 != 0))
                Option_AlwaysInput(option->byData1 != 0);
            break;
        case 1:
            if (!applied || m_bLockDisplay != (option->byData1 != 0))
                Option_LockChatDisplay(option->byData1 != 0);
            break;
        case 3:
            if (option->byData1 == 0)
                Option_LessDisplayGui(option->byData2);
            break;
        case 4:
            if (!applied || m_byAlpha != option->byData1)
                Option_Alpha(option->byData1);
            break;
        // For types 5 to 12 byData1 is the window index and byData2 the switch: type 7 with 1 and
        // 0 turns party lines off in window 1.
        case 5: Option_DisplayChatLogType(option->byData1, CHAT_TYPE_GENERAL, option->byData2); break;
        case 6: Option_DisplayChatLogType(option->byData1, CHAT_TYPE_WHISPER, option->byData2); break;
        case 7: Option_DisplayChatLogType(option->byData1, CHAT_TYPE_PARTY, option->byData2); break;
        case 8: Option_DisplayChatLogType(option->byData1, CHAT_TYPE_GUILD, option->byData2); break;
        case 9: Option_DisplayChatLogType(option->byData1, CHAT_TYPE_TRADE, option->byData2); break;
        case 10: Option_DisplayChatLogType(option->byData1, CHAT_TYPE_SHOUT, option->byData2); break;
        case 11: Option_DisplayChatLogType(option->byData1, CHAT_TYPE_FIND_PARTY, option->byData2); break;
        // One option governs both system kinds, so they are switched together.
        case 12:
            Option_DisplayChatLogType(option->byData1, CHAT_TYPE_SYSTEM, option->byData2);
            Option_DisplayChatLogType(option->byData1, CHAT_TYPE_SYSTEM_SUB, option->byData2);
            break;
        case 13:
            // Ends a batch of options: the windows refresh once with the new switches, and from
            // now on repeated values are skipped.
            for (CChatDisplayGui* display : m_vecDisplay)
                display->Refresh();
            m_bOptionApplied = true;
            break;
        default: break;
        }
    }
}

void CChatGui::OnClickModeSel(gui::CComponent*)
{
    if (m_pOption)
        m_pOption->SwitchDialog(!m_pOption->IsShow());
}

// Works as a toggle for the option window. During the tutorial, closing and opening each ask
// permission under their own number.
void CChatGui::OnClickOption(gui::CComponent*)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    if (dialogs->IsOpenDialog(ccg::kOptionWindow) && Logic_CanMouseInput_in_Tutorial(45))
        dialogs->CloseDialog(ccg::kOptionWindow);
    else if (Logic_CanMouseInput_in_Tutorial(44)) {
        dialogs->OpenDialog(ccg::kOptionWindow, 0xFFFFFFFF, 1);
        // The chat's own button opens the options on their chat page.
        if (auto* options = dynamic_cast<COptionWindowGui*>(dialogs->GetDialog(ccg::kOptionWindow)))
            options->SelectOptionTab(COptionWindowGui::OC_CHATTING);
    }
}

// Puts the option window directly on top of the chat, left edges aligned: a root top of 568 and an
// option height of 150 give y 418.
void CChatGui::PlaceOption()
{
    if (!m_pOption || !m_pRoot)
        return;
    const CRectangle at = m_pRoot->GetScreenRect();
    m_pOption->SetPosition(at.left, at.top - m_pOption->GetHeight());
}

// The arguments are unused because both helpers work from the dialog's current position.
void CChatGui::OnMove(int, int)
{
    PlaceOption();
    MovilUbicarDisplay();
}

void CChatGui::OnResize(int, int)
{
    PlaceOption();
    // The inner panel follows the root's width and keeps its own height.
    if (m_pManager && m_pRoot)
        m_pManager->SetSize(m_pRoot->GetWidth(), m_pManager->GetHeight());
    MovilUbicarDisplay();
}
