// Its toggles act on the chat window at once; nothing here is stored.
#include "VyrClient/Client/Main/ui/chat/CChatOptionGui.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/chat/CChatGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

namespace cchatoptiongui_detail {

// Binds the option dialog's widgets to the chat modes and passes clicks on them to the chat
// window. A row's index is also its eChatType value, so a clicked component is looked up in its
// array and the index cast to the mode. Create finds the widgets, connects their signals, sets the
// first state of each row and links the party, guild and server events last. HandleEvents then
// turns those events into EnableCatting calls, which grey or free a row. Destroy takes the links,
// slots and widgets down again.
struct SRow {
    const char* mode;     // the mode's name in the component names
    const char* shortcut; // its shortcut's display string
    const char* name;     // its name's display string
};
// The order must follow eChatType, because Create and the click handlers cast the index straight
// to it. The mode text is joined into four component names: "Guild" gives btnGuild,
// btnToggleGuild, stbShortcutGuild and stbShortcutGuildExplain.
constexpr SRow kRows[CChatOptionGui::kModes] = {
    {"General", "DST_CHAT_SHORT_CUT_GENERAL", "DST_CHAT_MODE_GENERAL"},
    {"Trade", "DST_CHAT_SHORT_CUT_TRADE", "DST_CHAT_MODE_TRADE"},
    {"FindParty", "DST_CHAT_SHORT_CUT_FIND_PARTY", "DST_CHAT_MODE_FIND_PARTY"},
    {"Guild", "DST_CHAT_SHORT_CUT_GUILD", "DST_CHAT_MODE_GUILD"},
    {"Party", "DST_CHAT_SHORT_CUT_PARTY", "DST_CHAT_MODE_PARTY"},
    {"Whisper", "DST_CHAT_SHORT_CUT_WHISPER", "DST_CHAT_MODE_WHISPER"},
    {"Shout", "DST_CHAT_SHORT_CUT_SHOUT", "DST_CHAT_MODE_SHOUT"},
};
// Same order as kRows: guild, party and whisper start greyed. Events handled below free guild and
// party, but none of them frees whisper.
constexpr int kInitialEnable[CChatOptionGui::kModes] = {1, 1, 1, 0, 0, 0, 1};

} // namespace cchatoptiongui_detail

namespace cco = cchatoptiongui_detail;

CChatOptionGui::CChatOptionGui(const char* name) : CQelPLGui(name) {}

// Finds a component by pointer identity and gives its index, or -1. A null component matches
// nothing, even when the row holds nulls after Destroy.
template <class T>
int CChatOptionGui::RowOf(T* const (&row)[kModes], const gui::CComponent* component)
{
    for (int i = 0; i < kModes; ++i)
        if (component && row[i] == component)
            return i;
    return -1;
}

// Returns false as soon as a widget is absent or of another type, since dynamic_cast gives null
// for both. The event links come last, so after a failure m_bLinked is still false and Destroy
// skips the unlinking.
bool CChatOptionGui::Create(CChatGui* chat)
{
    if (!CQelPLGui::Create("", "gui\\ChatOption.srf", "gui\\ChatOption.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pCommand = dynamic_cast<gui::CButton*>(GetComponent("btnCommand"));
    auto* commandShortcut = dynamic_cast<gui::CStaticBox*>(GetComponent("stbCommandShortcutExplain"));
    auto* commandExplain = dynamic_cast<gui::CStaticBox*>(GetComponent("stbCommandExplain"));
    if (!m_pRoot || !m_pClose || !m_pTitle || !m_pCommand || !commandShortcut || !commandExplain)
        return false;
    m_pRoot->SetPriority(33155);
    // Must be set before the EnableCatting calls below, which ask the chat window for its whisper
    // target and hide its quick buttons.
    m_pChat = chat;
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CChatOptionGui::OnClicked_CloseButton));
    m_pTitle->SetTextColor(kOnColour, 1);
    m_pTitle->SetText(DisplayString("DST_CHAT_OPTION_GUI_TITLE"));
    for (int i = 0; i < kModes; ++i) {
        const std::string mode = cco::kRows[i].mode;
        m_apMode[i] = dynamic_cast<gui::CButton*>(GetComponent("btn" + mode));
        m_apToggle[i] = dynamic_cast<gui::CButton*>(GetComponent("btnToggle" + mode));
        m_apShortcut[i] = dynamic_cast<gui::CStaticBox*>(GetComponent("stbShortcut" + mode));
        m_apExplain[i] = dynamic_cast<gui::CStaticBox*>(GetComponent("stbShortcut" + mode + "Explain"));
        if (!m_apMode[i] || !m_apToggle[i] || !m_apShortcut[i] || !m_apExplain[i])
            return false;
        m_apShortcut[i]->SetText(DisplayString(cco::kRows[i].shortcut));
        m_apExplain[i]->SetText(DisplayString(cco::kRows[i].name));
    }
    // A second pass, so that no row's signals are connected until every row has been found
    // complete.
    for (int i = 0; i < kModes; ++i) {
        m_apToggle[i]->SetToggleMode(true);
        m_vecSlots.push_back(m_apMode[i]->SigClicked().Connect(this, &CChatOptionGui::OnClicked_ChatTypeButton));
        m_vecSlots.push_back(m_apToggle[i]->SigToggled().Connect(this, &CChatOptionGui::OnClicked_ToggleQuickButton));
    }
    commandShortcut->SetText(L"/?");
    commandExplain->SetText(DisplayString("DST_CHAT_SHORT_CUT_COMMAND"));
    m_pCommand->SetToolTip(std::wstring(DisplayString("DST_CHAT_SHORT_CUT_COMMAND")));
    m_vecSlots.push_back(m_pCommand->SigClicked().Connect(this, &CChatOptionGui::OnClicked_CommandButton));
    // Brings texts, toggles and quick buttons into line with the table through the same path that
    // later events take.
    for (int i = 0; i < kModes; ++i)
        EnableCatting(static_cast<eChatType>(i), cco::kInitialEnable[i]);
    Show(false);
    LinkMsg(g_EventPartyUpdateValue, nullptr, 0x8000);
    LinkMsg(g_EventNotifyGuild, nullptr, 0x8000);
    LinkMsg(g_EventGameServerChangeOut, nullptr, 0x8000);
    m_bLinked = true;
    return true;
}

// The flag keeps a second call from unlinking twice. Slots go before the components whose signals
// they came from, and the nulled pointers make a later EnableCatting return early.
void CChatOptionGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventPartyUpdateValue);
        UnLinkMsg(g_EventNotifyGuild);
        UnLinkMsg(g_EventGameServerChangeOut);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    DestroyComponents();
    for (int i = 0; i < kModes; ++i)
        m_apMode[i] = m_apToggle[i] = nullptr, m_apShortcut[i] = m_apExplain[i] = nullptr;
    m_pTitle = nullptr;
    m_pClose = m_pCommand = nullptr;
    CQelPLGui::Destroy();
}

int CChatOptionGui::SwitchDialog(bool open)
{
    if (open)
        RaiseLinked();
    Show(open);
    return 1;
}

// Frees or greys one mode's row. Freeing always works, while greying is refused as long as the
// chat window holds a whisper target.
void CChatOptionGui::EnableCatting(eChatType type, int enable)
{
    // The type indexes arrays of kModes entries, so a value outside 0 to 6 must stop here.
    if (!Logic_IsUsableIndex(type, kModes)) {
        RWS_ASSERT(false, "Invalid chat type");
        return;
    }
    // Null before Create and after Destroy, when there is no row to change.
    if (!m_apMode[type])
        return;
    // Freeing a row shows its toggle but leaves the quick button on the chat window as it was.
    if (enable) {
        m_apShortcut[type]->SetTextColor(kOnColour, 1);
        m_apExplain[type]->SetTextColor(kOnColour, 1);
        m_apToggle[type]->Show(true);
        m_apMode[type]->ClickEnable(1);
        return;
    }
    // A held whisper target keeps every mode at hand.
    if (m_pChat && !m_pChat->GetWhisperTarget().empty())
        return;
    m_apShortcut[type]->SetTextColor(kOffColour, 1);
    m_apExplain[type]->SetTextColor(kOffColour, 1);
    m_apToggle[type]->Show(false);
    // The toggle is released as well as hidden, so a row freed later starts with its toggle up, in
    // step with the quick button hidden next.
    m_apToggle[type]->SetDown(false);
    if (m_pChat)
        m_pChat->ShowChatButton(type, false);
    m_apMode[type]->ClickEnable(0);
}

void CChatOptionGui::OnClicked_CloseButton(gui::CComponent*)
{
    Show(false);
}

void CChatOptionGui::OnClicked_ChatTypeButton(gui::CComponent* button)
{
    const int mode = RowOf(m_apMode, button);
    if (mode < 0)
        return;
    // The present whisper target is handed back with the new mode, whichever mode was picked.
    if (m_pChat)
        m_pChat->SetChatType(static_cast<eChatType>(mode), m_pChat->GetWhisperTarget().c_str());
    Show(false);
}

void CChatOptionGui::OnClicked_ToggleQuickButton(gui::CComponent* toggle, bool down)
{
    const int mode = RowOf(m_apToggle, toggle);
    if (mode >= 0 && m_pChat)
        m_pChat->ShowChatButton(static_cast<eChatType>(mode), down);
}

void CChatOptionGui::OnClicked_CommandButton(gui::CComponent*)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage("DST_CHAT_HELP_TEXT");
}

// Events without data are ignored, except the server change, which needs none.
void CChatOptionGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventPartyUpdateValue.GetRegisteredMsgs()) {
        const auto* update = static_cast<const SQelEventPartyUpdateValue*>(msg.pData);
        // Value type 0 frees the party mode and 1 greys it; other value types leave the row alone.
        if (update && update->iValueType == 0)
            EnableCatting(CHAT_TYPE_PARTY, 1);
        else if (update && update->iValueType == 1)
            EnableCatting(CHAT_TYPE_PARTY, 0);
    } else if (msg.Id == g_EventNotifyGuild.GetRegisteredMsgs()) {
        // The notice's kind is its first word.
        const auto* kind = static_cast<const std::int32_t*>(msg.pData);
        // Kind 0 frees the guild mode and kind 9 greys it; other notices change nothing here.
        if (kind && *kind == 0)
            EnableCatting(CHAT_TYPE_GUILD, 1);
        else if (kind && *kind == 9)
            EnableCatting(CHAT_TYPE_GUILD, 0);
    } else if (msg.Id == g_EventGameServerChangeOut.GetRegisteredMsgs()) {
        // Both calls still pass the whisper target check in EnableCatting, so a held target leaves
        // the rows as they are.
        EnableCatting(CHAT_TYPE_PARTY, 0);
        EnableCatting(CHAT_TYPE_GUILD, 0);
    }
}
