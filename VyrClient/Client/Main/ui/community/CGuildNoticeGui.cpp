// The notice is sent to the chat server; the window waits disabled for the
// reply, which closes it (12) or enables it again (13).
#include "VyrClient/Client/Main/ui/community/CGuildNoticeGui.h"

#include <cwchar>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CStaticBox.h"

namespace {

// Takes a guild or dojo notice from the user and sends it as the request that matches the type
// given to Create. OK and the input box's return signal both lead to OnClickedOK, which checks the
// length, sends, and disables the root once the request is out. Cancel and exit post the closing
// event and leave the teardown to whoever listens for it. Dialog events come back through
// HandleEvents, so the message link made at the end of Create must hold until Destroy or the
// destructor drops it.
constexpr int kNoticeClosed = 12, kNoticeRefused = 13;

} // namespace

CGuildNoticeGui::CGuildNoticeGui(const char* name) : CQelPLGui(name) {}

CGuildNoticeGui::~CGuildNoticeGui()
{
    // Destroy clears the flag, so the link is not dropped a second time here.
    if (m_bLinked)
        UnLinkMsg(g_EventPostDialog);
}

// A false return can leave a half-built window, with the message link not yet made and m_bLinked
// still false.
bool CGuildNoticeGui::Create(eNOTICE_TYPE type)
{
    if (!CQelPLGui::Create("", "gui\\GuildNotice.srf", "gui\\GuildNotice.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_eType = type;
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    m_pOK = dynamic_cast<gui::CButton*>(GetComponent("btnOK"));
    m_pCancel = dynamic_cast<gui::CButton*>(GetComponent("btnCancel"));
    m_pInput = dynamic_cast<gui::CInputBox*>(GetComponent("NoticeInput"));
    // dynamic_cast also gives null for a component of another class, so this catches a wrong type
    // in the form as well as a missing name.
    if (!m_pRoot || !m_pTitle || !m_pExit || !m_pOK || !m_pCancel || !m_pInput)
        return false;
    // The background is optional: without a surface manager the window still opens, only without
    // these three pieces.
    if (gui::CSurfaceManager* surfaces = guis->GetSurfaceManager()) {
        m_Back.SetType(CWindowby3::WT_HORIZONTAL);
        m_Back.SetSurface(0, surfaces->GetSurface("GuildNotice.srf", "srfBackboardLeft"));
        m_Back.SetSurface(1, surfaces->GetSurface("GuildNotice.srf", "srfBackboardCenter"));
        m_Back.SetSurface(2, surfaces->GetSurface("GuildNotice.srf", "srfBackboardRight"));
        m_Back.SetSize(277, 208);
        m_Back.SetPositionfromParent(0, 0);
    }
    m_pTitle->SetText(
        DisplayText(type == NOTICE_TYPE_GUILD ? "DST_GUILD_NOTICE_TITLE" : "DST_DOJO_INFO_NOTICE_INPUT").c_str());
    m_pOK->SetText(DisplayText("DST_LOBBY_OK").c_str());
    m_pCancel->SetText(DisplayText("DST_LOBBY_CANCLE2").c_str());
    m_vecSlots.push_back(m_pExit->SigClicked().Connect(this, &CGuildNoticeGui::OnClickedCancel));
    m_vecSlots.push_back(m_pCancel->SigClicked().Connect(this, &CGuildNoticeGui::OnClickedCancel));
    m_vecSlots.push_back(m_pOK->SigClicked().Connect(this, &CGuildNoticeGui::OnClickedOK));
    m_pInput->SetMultilineMode(1);
    m_pInput->SetMaxLength(kMostCharacters);
    m_pInput->SetCaretSize(2, 12);
    m_vecSlots.push_back(m_pInput->SigReturnPressed().Connect(this, &CGuildNoticeGui::OnReturn));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CGuildNoticeGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CGuildNoticeGui::OnPaint));
    LinkMsg(g_EventPostDialog, nullptr, 0x8000);
    m_bLinked = true;
    // OnMove ignores its arguments and reads the root's screen position, so this call puts the
    // background in place before the first paint.
    OnMove(0, 0);
    Show(true);
    return true;
}

void CGuildNoticeGui::Destroy()
{
    if (m_bLinked)
        UnLinkMsg(g_EventPostDialog);
    m_bLinked = false;
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CGuildNoticeGui::Active(bool active)
{
    if (active)
        RaiseTop();
    Show(active);
}

void CGuildNoticeGui::SetInputFocus()
{
    if (m_pInput)
        m_pInput->SetFocus();
}

// Empty text is ignored, 256 characters are sent and 257 are not; in the refused cases the window
// stays enabled for further typing.
void CGuildNoticeGui::OnClickedOK(gui::CComponent*)
{
    const wchar_t* text = m_pInput ? m_pInput->GetText() : nullptr;
    const std::size_t length = text ? std::wcslen(text) : 0;
    if (length == 0 || length > kMostCharacters)
        return;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CChatPacketGenerator* chat = global ? global->GetChatPacketGenerator() : nullptr;
    if (!chat)
        return;
    // Starting from Failed keeps the window enabled when m_eType matches neither branch.
    ESendResult sent = ESendResult::Failed;
    if (m_eType == NOTICE_TYPE_GUILD)
        sent = chat->SendGuild_Notice_Req(static_cast<std::uint16_t>(length), text);
    else if (m_eType == NOTICE_TYPE_DOJO)
        sent = chat->SendDojo_NoticeChangeReq(static_cast<std::uint16_t>(length), text);
    // Disabling only after a successful send matters, because without a request there would be no
    // refusal to enable the window again.
    if (sent == ESendResult::Sent)
        m_pRoot->Enable(false);
}

void CGuildNoticeGui::OnReturn()
{
    OnClickedOK(nullptr);
}

void CGuildNoticeGui::OnClickedCancel(gui::CComponent*)
{
    m_pRoot->Enable(false);
    CVyrEventGenerator::DialogPostEvent(kNoticeClosed, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
}

void CGuildNoticeGui::OnMove(int, int)
{
    const CRectangle s = m_pRoot->GetScreenRect();
    m_Back.SetPositionbyParent(s.left, s.top);
}

void CGuildNoticeGui::OnPaint()
{
    m_Back.Render(false);
}

// Only the refusal is handled here; the closing event passes through without effect on this
// window.
void CGuildNoticeGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventPostDialog.GetRegisteredMsgs() || !msg.pData)
        return;
    if (static_cast<const SVyrEventDialog*>(msg.pData)->iType == kNoticeRefused && m_pRoot)
        m_pRoot->Enable(true);
}
