// A proposal's text is never replaced while it is read; closing it before its
// last page refuses the proposal.
#include "VyrClient/Client/Main/ui/quest/CQuestMessageGui.h"

#include <algorithm>
#include <cwchar>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/quest/CQuestGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestProposalGui.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrQuestEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrQuestEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuestText.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLTMQ.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/TimeQuestTable.h"

namespace cquestmessage_detail {

// An id with this value means there is nothing to show: ShowText and ShowTitle then keep the
// previous content and write no error line.
constexpr std::uint32_t kNoText = 0xFFFFFFFF;
// The world concept and the state of it that together close this window in HandleEvents.
constexpr std::uint32_t kConceptTimeMachine = 0x10002, kConceptEnding = 3;
// Base of the time machine's text ids, with a block of 100 for each quest index. Index 3 with
// value 7 gives 2100000 + 300 + 7 = 2100307.
constexpr std::uint32_t kTimeMachineTexts = 2100000;

// Can return null, so each caller checks the result before using it.
CDialogManager* Dialogs()
{
    return CDialogManager::GetInstance();
}

} // namespace cquestmessage_detail

// Derives the button's faces from one colour. For 255, 140, 20 the pressed face is halved to 127,
// 70, 10 and the lifted one is 255, 170, 40, because lift stops at 255 where the cast to unsigned
// char would otherwise wrap round. The last face is a fixed grey whatever the colour.
gui::CButton* QmBoton(const wchar_t* text, int width, int height, const char* image, const char* pressed,
                      unsigned char r, unsigned char g, unsigned char b, int fontSize, gui::CComponent* parent)
{
    const auto lift = [](int c, int by) { return static_cast<unsigned char>(std::min(255, c + by)); };
    auto* button = GuiTouchButton(parent, width, height, {image, r, g, b, 235},
                                  {pressed, static_cast<unsigned char>(r / 2), static_cast<unsigned char>(g / 2),
                                   static_cast<unsigned char>(b / 2), 240},
                                  {image, lift(r, 20), lift(g, 30), lift(b, 20), 235}, {pressed, 60, 60, 60, 240});
    GuiTouchButtonText(button, text, fontSize, 0x969696);
    return button;
}

CQuestMessageGui::CQuestMessageGui(const char* name) : CQelPLGui(name) {}

CQuestMessageGui::~CQuestMessageGui() = default;

// The page must hold the three desktop buttons although CrearMovil hides them and puts its own in
// m_pNext, m_pPrev and m_pCancel. CrearMovil therefore has to run before the click signals are
// connected, or the slots would be tied to buttons that are not yet there.
bool CQuestMessageGui::Create(CQuestGui* hub)
{
    if (!CQelPLGui::Create("", "gui\\QuestMessage.srf", "gui\\QuestMessage.frm"))
        return false;
    gui::CGUIManager* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    CreateComponents(root);
    m_pRoot = m_pMain = GetComponent("dlgMain");
    m_phbxMessage = dynamic_cast<gui::CHtmlBox*>(GetComponent("hbxMessage"));
    m_pstbPageInfo = dynamic_cast<gui::CStaticBox*>(GetComponent("stbPageInfo"));
    m_pstbQuestTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbQuestTitle"));
    if (!m_pMain || !m_phbxMessage || !m_pstbPageInfo || !m_pstbQuestTitle || !GetComponent("btnNext") ||
        !GetComponent("btnPrev") || !GetComponent("btnCancel"))
        return false;
    CrearMovil();
    m_vecSlots.push_back(m_pMain->SigMove().Connect(this, &CQuestMessageGui::OnMove));
    m_vecSlots.push_back(m_pCancel->SigPaint().Connect(this, &CQuestMessageGui::OnPaint));
    m_vecSlots.push_back(m_pNext->SigClicked().Connect(this, &CQuestMessageGui::OnClickNextButton));
    m_vecSlots.push_back(m_pPrev->SigClicked().Connect(this, &CQuestMessageGui::OnClickPrevButton));
    m_vecSlots.push_back(m_pCancel->SigClicked().Connect(this, &CQuestMessageGui::OnClickCancelButton));
    m_vecSlots.push_back(m_phbxMessage->SigPageDone().Connect(this, &CQuestMessageGui::OnHtmlPageDone));
    m_vecSlots.push_back(root->SigCaptureMouseDown().Connect(this, &CQuestMessageGui::OnCaptureMouseDown));
    m_vecSlots.push_back(m_pSkip->SigClicked().Connect(this, &CQuestMessageGui::OnClickSkipButton));
    m_phbxMessage->SetIntervalTextEnable(0.025f);
    m_phbxMessage->SetPresentNum(1);
    m_phbxMessage->SetLineSpace(11);
    Show(false);
    m_pOwner = hub;
    LinkMsg(g_EventQuestMessage, nullptr, 0x8000);
    LinkMsg(g_EventQuestMessage2, nullptr, 0x8000);
    // Tells Destroy that there are links to undo; a creation that failed earlier leaves it unset.
    m_bLinked = true;
    return true;
}

// Lays the window out again for touch: the panel is drawn from one surface, and new, larger
// buttons replace those of the page. Positions inside the window are relative to its corner, and
// those on the right are counted back from the width w.
void CQuestMessageGui::CrearMovil()
{
    using namespace cquestmessage_detail;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    const int W = global ? global->m_iClientWidth : 1024, H = global ? global->m_iClientHeight : 768;
    if (auto* dialog = dynamic_cast<gui::CDialog*>(m_pMain))
        if (std::list<gui::CSurface>* frame = dialog->GetSurface())
            frame->clear();
    SetMovable(0);
    // The width leaves 56 on each side, so a client 1024 wide gives 912, from 56 to 968. A client
    // under 900 wide or under 400 high falls back to 1488 and 308, the values that 1600 by 720
    // would give. Otherwise the window, 400 high, ends 12 above the bottom edge.
    const int w = W < 900 ? 1488 : W - 112;
    m_iAnchorX = 56;
    m_iAnchorY = H < 400 ? 308 : H - 412;
    m_iMoving = 0;
    m_pMain->SetPosition(CRectangle(m_iAnchorX, m_iAnchorY, m_iAnchorX + w, m_iAnchorY + 400));
    m_surPanel.SetSurface(GuiTextura("qirna_panel_ancho.png", 20, 24, 40, 235, 900, 696));
    m_surPanel.Show(true);
    char face[] = "Default";
    m_pstbQuestTitle->CreateFontStd(face, 210, 0);
    m_pstbQuestTitle->SetTextStyle(0x04, 0);
    m_pstbQuestTitle->SetTextColor(0x32AAFF, 0);
    // The title ends at w - 108, which leaves 20 before the cancel button at w - 88.
    m_pstbQuestTitle->SetPosition(CRectangle(28, 14, 28 + w - 136, 14 + 48));
    m_phbxMessage->SetPosition(CRectangle(28, 70, 28 + w - 56, 70 + 230));
    // Each lookup is checked because btnSkip, unlike the other three, is not required by Create.
    for (const char* name : {"btnPrev", "btnNext", "btnCancel", "btnSkip"})
        if (gui::CComponent* desktop = GetComponent(name))
            desktop->Show(false);
    m_pPrev =
        QmBoton(L"<", 64, 64, "qirna_boton_redondo.png", "qirna_boton_redondo_abajo.png", 50, 56, 72, 200, m_pMain);
    m_pPrev->SetPosition(28, 320);
    m_pNext =
        QmBoton(L"Siguiente", 240, 64, "qirna_crear_sig.png", "qirna_crear_sig_abajo.png", 255, 140, 20, 190, m_pMain);
    m_pNext->SetPosition(w - 268, 320);
    m_pSkip = QmBoton(DisplayText("DST_QUESTMESSAGE_TEXT_SKIP").c_str(), 200, 56, "qirna_sel_boton2.png",
                      "qirna_sel_boton2_abajo.png", 50, 56, 72, 160, m_pMain);
    // The skip button ends at w - 288, 20 before the next button begins. Being 56 high instead of
    // 64, it starts 4 lower so that both are centred on 352.
    m_pSkip->SetPosition(w - 488, 324);
    m_pCancel =
        QmBoton(L"X", 60, 60, "qirna_boton_redondo.png", "qirna_boton_redondo_abajo.png", 50, 56, 72, 200, m_pMain);
    m_pCancel->SetPosition(w - 88, 8);
    m_pstbPageInfo->CreateFontStd(face, 170, 0);
    m_pstbPageInfo->SetPosition(CRectangle(108, 332, 108 + 120, 332 + 40));
    m_vecSlots.push_back(m_pMain->SigPaint().Connect(this, &CQuestMessageGui::OnPaintMovil));
    m_vecSlots.push_back(m_pMain->SigMove().Connect(this, &CQuestMessageGui::OnMovilMove));
}

// The two flags make each undo step run only if its counterpart ran. The slots go before the
// components whose signals they are connected to.
void CQuestMessageGui::Destroy()
{
    if (m_bUpdating)
        CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    m_bUpdating = false;
    if (m_bLinked) {
        UnLinkMsg(g_EventQuestMessage);
        UnLinkMsg(g_EventQuestMessage2);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Text advances only while the window is shown; SwitchDialog registers this call on opening and
// removes it on closing.
void CQuestMessageGui::Update(float elapsed)
{
    if (IsShow())
        m_phbxMessage->Update(elapsed);
}

// Callers must set m_eMode first, because it decides what a failed opening means. A proposal that
// cannot be shown is answered with a refusal at once, while the other modes need no answer.
void CQuestMessageGui::Open(std::uint32_t serial)
{
    CDialogManager* dialogs = cquestmessage_detail::Dialogs();
    const bool opened = dialogs && dialogs->OpenDialog(kDialogId, serial, 1);
    if (!opened && m_eMode == MODE_PROPOSAL)
        if (CQuestProposalGui* proposal = m_pOwner ? m_pOwner->GetQuestProposal() : nullptr)
            proposal->SendEchoEvent(false);
}

void CQuestMessageGui::Close(int sound)
{
    if (CDialogManager* dialogs = cquestmessage_detail::Dialogs())
        dialogs->CloseDialog(kDialogId, sound);
}

// An unknown id is shown to the reader as a line made from the format in missing, which must take
// one unsigned value and fit in 256 characters. The page info comes last because it reads the page
// count of the text just loaded.
void CQuestMessageGui::ShowText(std::uint32_t id, const wchar_t* missing)
{
    const auto* text = SLFindTableRecord<sQUEST_TEXT_DATA_TBLDAT>(CTableContainer::TABLE_QUEST_TEXT_DATA, id);
    if (text) {
        m_phbxMessage->SetHtmlFromMemory(text->wstrText.c_str(), static_cast<int>(text->wstrText.size()));
    } else if (id != cquestmessage_detail::kNoText) {
        wchar_t line[256];
        std::swprintf(line, 256, missing, id);
        m_phbxMessage->SetHtmlFromMemory(line, static_cast<int>(std::wcslen(line)));
    }
    m_phbxMessage->SetImmediate(0);
    SetPageInfo();
}

// Works like ShowText, but looks the text up through SLQuestPlainText, since the title goes to a
// static box and not to the HTML box.
void CQuestMessageGui::ShowTitle(std::uint32_t id)
{
    std::wstring title;
    if (SLQuestPlainText(id, title)) {
        m_pstbQuestTitle->SetText(title.c_str());
    } else if (id != cquestmessage_detail::kNoText) {
        wchar_t line[256];
        std::swprintf(line, 256, L"CQuestMessageGui::HandleEvents : Invalid QuestTitleTable ID : %u", id);
        m_pstbQuestTitle->SetText(line);
    }
}

// Each of the three messages that open the window fills in the text and title, resets the page
// progress and sets the mode before it calls Open. Messages without a payload are dropped.
void CQuestMessageGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace cquestmessage_detail;
    if (!msg.pData)
        return;
    if (msg.Id == g_EventQuestDirectForward) {
        const auto* forward = static_cast<const SQelEventQuestDirect_Forward*>(msg.pData);
        const SQelEventQuestProposalDialog_Req& request = forward->uEvtInfoData.sProposal;
        // A proposal gives way to any message already showing, whereas the other two kinds give
        // way only to a proposal and may replace each other. A request with bDisplaySummary at 0
        // is not shown here.
        if (IsShow() || request.bDisplaySummary == 0)
            return;
        ShowText(request.uiQuestContents, L"CQuestMessageGui::HandleEvents : Invalid QuestTextTable ID : %u");
        ShowTitle(request.uiQuestTitle);
        // -1 means that no page has been shown in full yet, so OnClickNextButton does not treat
        // any page of the new text as already seen.
        m_iPageDone = -1;
        m_eMode = MODE_PROPOSAL;
        m_uiEventType = 0xFFFFFFFF;
        m_uiTargetId = 0;
        Open(Logic_GetAvatarHandle());
    } else if (msg.Id == g_EventQuestMessage) {
        if (IsShow() && m_eMode == MODE_PROPOSAL)
            return;
        const auto* message = static_cast<const SVyrEventQuestMessage*>(msg.pData);
        CQelVUR* vur = Avatar_VUR();
        const sTIMEQUEST_TBLDAT* record = vur ? vur->GetTMQTable() : nullptr;
        const std::uint32_t difficulty = vur ? vur->GetDifficulty() : 0;
        // The difficulty indexes the record's data sets, so it is checked against their number
        // first. Without a record or with a difficulty out of range, the title stays as it was.
        if (record && difficulty < static_cast<std::uint32_t>(sTIMEQUEST_TBLDAT::kDifficulties)) {
            const std::uint32_t name = record->sTimeQuestDataset[difficulty].nameTblidx;
            std::wstring title;
            if (SLQuestPlainText(name, title))
                m_pstbQuestTitle->SetText(title.c_str());
            else
                RWS_WARNING(false, "Not exist Quest text data table of index : " << name);
        }
        ShowText(kTimeMachineTexts + 100 * message->uiQuestIndex + message->uiValue,
                 L"Not exist quest text data of index : %u");
        m_iPageDone = -1;
        m_eMode = MODE_TIME_MACHINE;
        m_uiEventType = 0xFFFFFFFF;
        m_uiTargetId = 0;
        Open(CDialogManager::INVALID_SERIAL);
    } else if (msg.Id == g_EventQuestMessage2) {
        if (IsShow() && m_eMode == MODE_PROPOSAL)
            return;
        const auto* message = static_cast<const SVyrEventQuestMessage2*>(msg.pData);
        if (!message->pQuestInfo)
            return;
        // The data is copied because LastPageProc needs it when the reader finishes, long after
        // this message has been handled.
        m_sQuestInfo = *message->pQuestInfo;
        ShowText(static_cast<std::uint32_t>(m_sQuestInfo.aiVisitValue[1]), L"Not exist quest text table of index : %u");
        ShowTitle(static_cast<std::uint32_t>(m_sQuestInfo.aiVisitValue[0]));
        m_iPageDone = -1;
        m_eMode = MODE_NPC_QUEST;
        m_uiEventType = message->uiEventType;
        m_uiTargetId = message->uiEventId;
        Open(CDialogManager::INVALID_SERIAL);
    } else if (msg.Id == g_EventChangeWorldConceptState) {
        const auto* state = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        if (static_cast<std::uint32_t>(state->eWorldConcept) == kConceptTimeMachine && state->uiState == kConceptEnding)
            Close(0);
    } else if (msg.Id == g_EventDialog) {
        const auto* dialog = static_cast<const SVyrEventDialog*>(msg.pData);
        // A close request takes the same path as the cancel button, so it also refuses a proposal.
        if (dialog->iType == DIALOG_EVENT_CLOSE_REQUEST && dialog->iDestDialog == kDialogId)
            OnClickCancelButton(nullptr);
    }
}

// Pages count from 0 but are shown from 1: the first of three reads "1 / 3" with the previous
// button disabled. On the last page the next button's label changes, since pressing it then ends
// the message.
void CQuestMessageGui::SetPageInfo()
{
    const int page = m_phbxMessage->GetCurrentPage(), pages = m_phbxMessage->GetIntervalPageNums();
    wchar_t text[32];
    std::swprintf(text, 32, L"%d / %d", page + 1, pages);
    m_pstbPageInfo->SetText(text);
    m_pPrev->ClickEnable(page != 0);
    m_pNext->SetText(page + 1 < pages ? L"Siguiente" : L"Continuar");
}

// Ends the message according to its mode: an NPC quest is carried out, a proposal goes on to its
// own dialog, and a time machine message just closes. Close must come last, because SwitchDialog
// resets the event type and target that DoQuest uses.
void CQuestMessageGui::LastPageProc()
{
    if (m_eMode == MODE_NPC_QUEST) {
        CQelSLEventGenerator::DoQuest(m_sQuestInfo, static_cast<eEVENT_GEN_TYPE>(m_uiEventType), m_uiTargetId, 1);
    } else if (m_eMode == MODE_PROPOSAL) {
        CDialogManager* dialogs = cquestmessage_detail::Dialogs();
        if (dialogs && !dialogs->IsOpenDialog(CQuestProposalGui::kDialogId) &&
            !dialogs->OpenDialog(CQuestProposalGui::kDialogId, Logic_GetAvatarHandle(), 1))
            m_bRefusePending = 1;
    }
    Close(1);
}

void CQuestMessageGui::OnClickNextButton(gui::CComponent*)
{
    const int page = m_phbxMessage->GetCurrentPage();
    if (page + 1 >= m_phbxMessage->GetIntervalPageNums()) {
        LastPageProc();
        return;
    }
    // The page about to be shown is page + 1, so it has been completed before exactly when page is
    // below m_iPageDone. With 2 completed, going on from page 1 shows page 2 at once, while page 3
    // is written out gradually.
    m_phbxMessage->SetImmediate(page < m_iPageDone ? 1 : 0);
    if (!m_phbxMessage->SetNextPage()) {
        RWS_ASSERT(false, "CQuestMessageGui::OnClickNextButton : Unexpected result");
        return;
    }
    SetPageInfo();
}

void CQuestMessageGui::OnClickPrevButton(gui::CComponent*)
{
    if (m_phbxMessage->GetCurrentPage() == 0)
        return;
    if (m_phbxMessage->SetPrevPage())
        SetPageInfo();
    else
        RWS_ASSERT(false, "CQuestMessageGui::OnClickPrevButton : Unexpected result");
    m_phbxMessage->SetImmediate(1);
}

// Skipping counts as having read to the end, whatever the page, so a proposal goes on to its
// dialog and is not refused.
void CQuestMessageGui::OnClickSkipButton(gui::CComponent*)
{
    LastPageProc();
}

void CQuestMessageGui::OnClickCancelButton(gui::CComponent*)
{
    // The flag must be set before Close, as the refusal is sent while the window is closing.
    if (m_eMode == MODE_PROPOSAL)
        m_bRefusePending = 1;
    Close(1);
}

void CQuestMessageGui::OnHtmlPageDone(int page)
{
    // Keeps the furthest page completed: finishing page 0 again after page 2 leaves it at 2.
    m_iPageDone = std::max(m_iPageDone, page);
}

// Holds what must happen on every opening and closing, whichever button or message caused it. The
// update function is registered only while the window is open, and m_bUpdating keeps a repeated
// call from adding or removing it twice.
int CQuestMessageGui::SwitchDialog(bool open)
{
    Show(open);
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    if (open) {
        m_bRefusePending = 0;
        if (!m_bUpdating)
            guis->AddUpdateFunc(this);
        m_bUpdating = true;
        return 1;
    }
    m_uiEventType = 0xFFFFFFFF;
    m_uiTargetId = 0;
    if (m_bRefusePending) {
        // Cleared before the answer goes out, so that one closing sends one refusal.
        m_bRefusePending = 0;
        if (CQuestProposalGui* proposal = m_pOwner ? m_pOwner->GetQuestProposal() : nullptr)
            proposal->SendEchoEvent(false);
    }
    // Only an NPC quest has a facing to cancel; m_eMode still holds the mode of the message being
    // closed.
    if (m_eMode == MODE_NPC_QUEST)
        Logic_CancelNpcFacing();
    if (m_bUpdating)
        guis->RemoveUpdateFunc(this);
    m_bUpdating = false;
    return 1;
}

void CQuestMessageGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

// The rectangle is read again at each paint, so the panel follows the window without any work when
// it moves.
void CQuestMessageGui::OnPaintMovil()
{
    const CRectangle screen = m_pMain->GetScreenRect();
    m_surPanel.SetRect(screen);
    m_surPanel.Render();
}

// Passes on the anchor worked out in CrearMovil; the distances the signal reports are not used.
void CQuestMessageGui::OnMovilMove(int, int)
{
    GuiAnchorMove(m_pMain, m_iAnchorX, m_iAnchorY, m_iMoving);
}
