// The GM chat window: it lives from the chat's start to its end, so its
// title keeps the game master the petition manager named at the start.
#include "VyrClient/Client/Main/ui/chat/CGMChatGui.h"

#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/text/VyrTextFormat.h"

namespace cgmchatgui_detail {

// Counts the terminator, so a title holds at most 255 characters.
constexpr std::size_t kTitleUnits = 256;

// Joins the two parts as "name : text"; a null part becomes empty, so "Ann" with null gives "Ann :
// ".
std::wstring SpeakerLine(const wchar_t* speaker, const wchar_t* text)
{
    std::wstring out;
    const std::vector<SVyrFormatArg> args{speaker ? speaker : L"", text ? text : L""};
    VyrFormatText(L"%s : %s", args, out);
    return out;
}

// Without a petition manager the name is empty rather than null.
const wchar_t* ChattingGMName()
{
    CPetitionManager* petitions = CPetitionManager::GetInstance();
    return petitions ? petitions->GetChattingGMName() : L"";
}

// Keeps the global text input flag in step with the input box's focus.
void SetTextInputFocus(int on)
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_bTextInputFocus = on;
}

} // namespace cgmchatgui_detail

CGMChatGui::CGMChatGui(const char* name) : CQelPLGui(name) {}

// Builds the window and leaves it hidden, returning 0 if the scripts or a needed component are
// missing. Signals and the resize message are connected only after every component has been found,
// so the handlers never start on a half-built window.
int CGMChatGui::Create()
{
    using namespace cgmchatgui_detail;
    if (!CQelPLGui::Create("gui\\GMChat.rsr", "gui\\GMChat.srf", "gui\\GMChat.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDialogName"));
    m_pOutput = dynamic_cast<gui::COutputBox*>(GetComponent("outputDisplay"));
    m_pIME = dynamic_cast<gui::CStaticBox*>(GetComponent("stbIME"));
    m_pInput = dynamic_cast<gui::CInputBox*>(GetComponent("inbChat"));
    // One missing or wrongly typed component fails the whole window, which lets the lines below
    // use them without tests.
    if (!m_pRoot || !m_pTitle || !m_pOutput || !m_pIME || !m_pInput)
        return 0;
    m_pRoot->SetPriority(32567);

    m_pTitle->SetPosition(30, 2);
    std::wstring title = SpeakerLine(DisplayString("DST_PETITION_GM_CHAT_TITLE"), ChattingGMName());
    // A long title is cut to fit: 300 characters become 255.
    if (title.size() >= kTitleUnits)
        title.resize(kTitleUnits - 1);
    m_pTitle->SetText(title.c_str());

    m_pOutput->SetLineSpace(2);
    m_pOutput->SetMaxLine(kMaxLines);
    // Departure [gm-chat-shows-plain-input]: the input method box starts at the plain keyboard's text, where
    // the saved native mode would name a Korean input method that never runs on this platform.
    OnIMEChange(0);
    m_pInput->SetCaretSize(2, 12);

    if (gui::CSurfaceManager* surfaces = guis->GetSurfaceManager()) {
        m_Back.SetType(CWindowby3::WT_HORIZONTAL);
        m_Back.SetSurface(0, surfaces->GetSurface("GMChat.srf", "srfBackPanelLeft"));
        m_Back.SetSurface(1, surfaces->GetSurface("GMChat.srf", "srfBackPanelCenter"));
        m_Back.SetSurface(2, surfaces->GetSurface("GMChat.srf", "srfBackPanelRight"));
        m_surInputBack.SetSurface(surfaces->GetSurface("GMChat.srf", "srfInputBack"));
    }
    m_Back.SetSize(269, 305);
    // These offsets are relative to the window; OnMove supplies the window's own corner.
    m_Back.SetPositionfromParent(12, 45);
    m_surInputBack.SetPositionfromParent(12, 359);

    m_slotGotFocus = m_pInput->SigGotFocus().Connect(this, &CGMChatGui::OnGotFocus);
    m_slotLostFocus = m_pInput->SigLostFocus().Connect(this, &CGMChatGui::OnLostFocus);
    m_slotReturn = m_pInput->SigReturnPressed().Connect(this, &CGMChatGui::OnInputReturn);
    // This signal belongs to the input box class, not to this window's box, so it connects without
    // an instance.
    m_slotIME = gui::CInputBox::SigIMEChanged().Connect(this, &CGMChatGui::OnIMEChange);
    // The wheel signal comes from the GUI manager, so OnCaptureWheelMove has to decide whether the
    // turn concerns this window.
    m_slotWheel = guis->GetGuiManager()->SigCaptureWheelMove().Connect(this, &CGMChatGui::OnCaptureWheelMove);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CGMChatGui::OnMove);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CGMChatGui::OnPaint);

    // Called by hand because the backgrounds need the window's screen position before any move
    // happens. The arguments are ignored.
    OnMove(0, 0);
    Show(false);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

// The order matters: the focus is given up while the input box and its lost-focus slot still
// exist, then the message and slots are released, and only then do the components go.
void CGMChatGui::Destroy()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    // Game keys work again once the input box gives the focus back.
    if (gui::CGUIManager* manager = guis ? guis->GetGuiManager() : nullptr;
        m_pInput && manager && manager->GetFocus() == m_pInput)
        manager->SetFocus(manager);
    // Guards against unlinking after a Create that failed early, or on a second Destroy.
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    // Dropped before the components, so that no signal arrives for a window being torn down.
    m_slotGotFocus = m_slotLostFocus = m_slotReturn = m_slotIME = gui::CSlot();
    m_slotWheel = m_slotMove = m_slotPaint = gui::CSlot();
    DestroyComponents();
    // The line, input, keyboard and wheel handlers test these pointers, so cleared ones turn late
    // calls into no effect.
    m_pTitle = nullptr;
    m_pOutput = nullptr;
    m_pIME = nullptr;
    m_pInput = nullptr;
    CQelPLGui::Destroy();
}

int CGMChatGui::SwitchDialog(bool open)
{
    Show(open);
    return 1;
}

void CGMChatGui::HandleEvents(RWS::CMsg& msg)
{
    // A smaller client area could leave the window out of reach, so it is placed again after each
    // resize.
    if (msg.Id == g_EventResize.GetRegisteredMsgs())
        Logic_LocateDialog_in_CleintRect(this, 1);
}

// Adds one "speaker : text" line to the output box. A null colour leaves the box to use its own;
// before Create or after Destroy nothing is added.
void CGMChatGui::AddLine(const wchar_t* speaker, const wchar_t* text, const unsigned int* color)
{
    if (!m_pOutput)
        return;
    const std::wstring line = cgmchatgui_detail::SpeakerLine(speaker, text);
    if (color)
        m_pOutput->AddText(line.c_str(), *color);
    else
        m_pOutput->AddText(line.c_str());
}

void CGMChatGui::SetGMText(const wchar_t* text)
{
    if (!text)
        return;
    // The name is asked for at each line, unlike the title, which is set once in Create.
    AddLine(cgmchatgui_detail::ChattingGMName(), text, &kGMTextColor);
}

// Sends the typed line to the chatting game master, shows it in the window and empties the box. An
// empty line does nothing.
void CGMChatGui::OnInputReturn()
{
    const wchar_t* text = m_pInput ? m_pInput->GetText() : nullptr;
    if (!text || !*text)
        return;
    // Copied because the pointer comes from the input box, while the text is still needed for both
    // the send and the local line.
    const std::wstring said = text;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CPetitionManager* petitions = CPetitionManager::GetInstance();
    if (CChatPacketGenerator* chat = global ? global->GetChatPacketGenerator() : nullptr; chat && petitions)
        chat->SendPetitionChatUserSayReq(petitions->GetChattingGMID(), said.c_str());
    // The player's own line is added here directly and does not wait for a reply from the server.
    AddLine(Logic_GetAvatarName(), said.c_str(), nullptr);
    m_pInput->Clear();
}

// Create calls this with 0 to set the first label; later the signal does. Any nonzero state shows
// the Korean label.
void CGMChatGui::OnIMEChange(int state)
{
    if (m_pIME)
        m_pIME->SetText(DisplayString(state ? "DST_CHAT_IME_KOR" : "DST_CHAT_IME_ENG"));
}

void CGMChatGui::OnGotFocus()
{
    cgmchatgui_detail::SetTextInputFocus(1);
}

void CGMChatGui::OnLostFocus()
{
    cgmchatgui_detail::SetTextInputFocus(0);
}

// A negative delta steps to the next line, zero or a positive one to the previous line. Turns that
// do not reach this window are ignored.
void CGMChatGui::OnCaptureWheelMove(int, short delta, CPos& position)
{
    if (!m_pOutput || !Vyr_WheelReachesDialog(*this, m_pRoot, position))
        return;
    if (delta < 0)
        m_pOutput->NextLine();
    else
        m_pOutput->PrevLine();
}

// Passes the window's corner on to both backgrounds, which add the offsets set in Create: with the
// corner at 100, 50 the back panel lies at 112, 95.
void CGMChatGui::OnMove(int, int)
{
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_Back.SetPositionbyParent(screen.left, screen.top);
    m_surInputBack.SetPositionbyParent(screen.left, screen.top);
}

// Both backgrounds are drawn by hand, because they are members of this class and not components of
// the form.
void CGMChatGui::OnPaint()
{
    m_Back.Render(false);
    m_surInputBack.Render(false);
}
