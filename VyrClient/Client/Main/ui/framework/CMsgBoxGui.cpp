// The message box: laid out for touch screens, answering once, deleted by its
// manager at its next update after the answer.
#include "VyrClient/Client/Main/ui/framework/CMsgBoxGui.h"

#include <algorithm>
#include <cmath>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "shared/text/VyrTextFormat.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurface.h"
#include "gui/core/CSurfaceManager.h"

namespace {

// Tells the boxes that one custom answer finishes from those that stay open for more. The whole
// key must match, case included.
bool ClosesOnCustomButton(const std::string& key)
{
    static const char* const keys[] = {"DST_TELEPORT_COMMON_CONFIRM_MSG", "DST_TELEPORT_FINAL_CONFIRM_MSG",
                                       "DST_COMMERCIAL_MB_USE_TERM_LIMETED_ITEM_MSG",
                                       "DST_COMMERCIAL_MB_DELETE_TERM_LIMETED_ITEM_MSG",
                                       "DST_COMMERCIAL_MB_UPDATE_TERM_LIMETED_ITEM_MSG"};
    return std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return key == k; });
}

int ScreenWidth()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    // The fallback also keeps the value above zero, which OnMove relies on when it divides by it.
    return g && g->m_iClientWidth > 0 ? g->m_iClientWidth : 1024;
}

int ScreenHeight()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g && g->m_iClientHeight > 0 ? g->m_iClientHeight : 768;
}

void SetTextInputFocus(int focus)
{
    if (CVyrGlobal* g = CVyrGlobal::GetInstance())
        g->m_bTextInputFocus = focus;
}

} // namespace

gui::CButton* CrearBotonMovil(const wchar_t* text, bool primary, gui::CComponent* parent)
{
    // The primary button is larger than the others, 240 by 64 against 200 by 56;
    // ButtonPositionProc centres the lower ones in a row 64 high.
    const int w = primary ? 240 : 200;
    const int h = primary ? 64 : 56;
    auto* button =
        new gui::CButton(CRectangle(0, 0, w, h), parent, parent ? parent->GetSurfaceManager() : nullptr, false);
    const char* released = primary ? "qirna_crear_sig.png" : "qirna_sel_boton2.png";
    const char* pressed = primary ? "qirna_crear_sig_abajo.png" : "qirna_sel_boton2_abajo.png";
    // Down is the up colour halved; disabled lifts green and blue.
    const SGuiTouchLook up =
        primary ? SGuiTouchLook{released, 255, 140, 20, 235} : SGuiTouchLook{released, 50, 56, 72, 235};
    const SGuiTouchLook down =
        primary ? SGuiTouchLook{pressed, 127, 70, 10, 240} : SGuiTouchLook{pressed, 25, 28, 36, 240};
    const SGuiTouchLook focus{pressed, 60, 60, 60, 240};
    const SGuiTouchLook off =
        primary ? SGuiTouchLook{released, 255, 170, 40, 235} : SGuiTouchLook{released, 70, 86, 92, 235};
    // Every state gets a surface of the button's own size, so the button does not change size when
    // pressed or disabled.
    auto surface = [&](const SGuiTouchLook& l) { return GuiTextura(l.file, l.r, l.g, l.b, l.a, w, h); };
    button->AddSurfaceUp(surface(up));
    button->AddSurfaceDown(surface(down));
    button->AddSurfaceFocus(surface(focus));
    button->AddSurfaceDisabled(surface(off));
    button->SetTextUpColor(0xFFFFFF);
    button->SetTextDownColor(0xFFFFFF);
    button->SetTextFocusColor(0xFFFFFF);
    button->SetTextDisableColor(0x969696);
    // The caption drops two pixels while the button is held.
    button->SetTextDownCoordDiff(0, 2);
    char face[] = "Default";
    button->SetTextFont(face, 170, 0);
    button->SetText(text ? text : L"");
    return button;
}

CMsgBoxGui::CMsgBoxGui(const char* name) : CQelPLGui(name) {}

CMsgBoxGui::~CMsgBoxGui() = default;

bool CMsgBoxGui::Create(const char* key)
{
    if (!CQelPLGui::Create("gui\\MsgBox.rsr", "gui\\MsgBox.srf", "gui\\MsgBox.frm"))
        return false;
    m_strKey = key ? key : "";
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    // A script that did not load leaves no dialog: the box cannot be made.
    if (!m_pRoot)
        return false;
    // The cast gives null both for a missing widget and for one of another type, so the test below
    // covers either case. The title alone may be absent.
    m_pOkButton = dynamic_cast<gui::CButton*>(GetComponent("btnOk"));
    m_pCancelButton = dynamic_cast<gui::CButton*>(GetComponent("btnCancel"));
    m_pHtmlDisplay = dynamic_cast<gui::CHtmlBox*>(GetComponent("htmlDisplay"));
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pInput = dynamic_cast<gui::CInputBox*>(GetComponent("InputBox"));
    // The question, its answer and the answer's text all need these widgets.
    if (!m_pOkButton || !m_pCancelButton || !m_pHtmlDisplay || !m_pInput)
        return false;
    m_pInput->SetCaretSize(2, 12);
    // This swaps both button pointers for new touch buttons, so it has to run before the signals
    // are connected; otherwise the slots would hang on the hidden script buttons.
    CrearMovil();
    m_slotOk = m_pOkButton->SigClicked().Connect(this, &CMsgBoxGui::OnClickedOk);
    m_slotCancel = m_pCancelButton->SigClicked().Connect(this, &CMsgBoxGui::OnClickedCancel);
    m_slotReturn = m_pInput->SigReturnPressed().Connect(this, &CMsgBoxGui::OnReturn);
    m_slotGotFocus = m_pInput->SigGotFocus().Connect(this, &CMsgBoxGui::OnGotFocus);
    m_slotLostFocus = m_pInput->SigLostFocus().Connect(this, &CMsgBoxGui::OnLostFocus);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CMsgBoxGui::OnMove);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CMsgBoxGui::OnPaint);
    if (guis->GetSurfaceManager())
        m_surBlackPanel.SetSurface(guis->GetSurfaceManager()->GetSurface("MsgBox.srf", "srfBlackPanel"));
    // The screen-wide panel stays hidden until Popup turns it on.
    m_surBlackPanel.Show(false);
    if (m_pTitle)
        m_pTitle->SetText(DisplayStringOrEmpty("DST_MSG_BOX_TITLE"));
    m_pOkButton->SetText(DisplayStringOrEmpty("DST_MSG_BTN_OK"));
    m_pCancelButton->SetText(DisplayStringOrEmpty("DST_MSG_BTN_CANCEL"));
    // Registered as the last step, so a box whose Create failed is not updated with widgets
    // missing.
    guis->AddUpdateFunc(this);
    return true;
}

void CMsgBoxGui::CrearMovil()
{
    // The script's buttons are hidden rather than deleted: they still belong to the dialog, and
    // only the pointers move on to the new ones.
    if (m_pOkButton)
        m_pOkButton->Show(false);
    if (m_pCancelButton)
        m_pCancelButton->Show(false);
    m_pOkButton = CrearBotonMovil(L"", true, m_pRoot);
    m_pCancelButton = CrearBotonMovil(L"", false, m_pRoot);
    m_pOkButton->Show(false);
    m_pCancelButton->Show(false);
    if (m_pTitle) {
        char face[] = "Default";
        m_pTitle->CreateFontStd(face, 200, 0);
        m_pTitle->SetTextColor(0x32AAFF, 1);
    }
    m_pHtmlDisplay->SetFontRatio(1.9f);
    char inputFace[] = "Default";
    m_pInput->SetFont(inputFace, 200);
    m_pInput->SetTextColor(0x1E1919);
    m_pInput->SetCaretSize(2, 32);
    m_surBack.SetSurface(GuiTextura("qirna_mensaje.png", 20, 24, 40, 235, 560, 300));
    m_surBack.Show(true);
    m_surInputBack.SetSurface(GuiTextura("qirna_login_campo.png", 235, 235, 240, 255, 480, 64));
    m_surInputBack.Show(true);
    m_iWidth = 560;
    m_iInputTop = 0;
    m_iButtonsTop = 0;
}

void CMsgBoxGui::Destroy()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    guis->RemoveUpdateFuncWithoutRefCheck(this);
    for (sMsgBoxCustomBtnData* b : m_listCustomBtn) {
        // The slot is released before its button is deleted. Both go before DestroyComponents,
        // while the dialog that holds the button still exists.
        b->slotClick = gui::CSlot();
        delete b->pButton;
        delete b;
    }
    m_listCustomBtn.clear();
    // The focus moves to the GUI manager while the input still exists, so that it is not left on a
    // destroyed widget.
    if (m_pInput && guis->GetGuiManager() && guis->GetGuiManager()->GetFocus() == m_pInput)
        guis->GetGuiManager()->SetFocus(guis->GetGuiManager());
    m_slotOk = m_slotCancel = m_slotReturn = m_slotGotFocus = m_slotLostFocus = m_slotMove = m_slotPaint = gui::CSlot();
    DestroyComponents();
    m_pOkButton = m_pCancelButton = nullptr;
    m_pHtmlDisplay = nullptr;
    m_pInput = nullptr;
    m_pTitle = nullptr;
    CQelPLGui::Destroy();
}

void CMsgBoxGui::SetBoxData(int popup, int input, std::list<sMsgBoxCustomBtn>* buttons, const wchar_t* text,
                            const char* key, sMsgBoxData* data, float time)
{
    m_bPopup = popup;
    m_strKey = key ? key : "";
    m_wstrText = text ? text : L"";
    // Cleared first, so that a call without data does not keep fields of an earlier record.
    m_sData = sMsgBoxData{};
    if (data)
        m_sData = *data;
    // Everything that can be answered with starts hidden; the button list and the input flag then
    // bring back what this box needs.
    m_pInput->Show(false);
    m_bInputShown = false;
    m_pOkButton->Show(false);
    m_pCancelButton->Show(false);
    if (buttons)
        for (sMsgBoxCustomBtn& b : *buttons) {
            // An entry whose shown value is zero makes no button, and it does not count as one for
            // the fallback below either.
            if (b.fShown == 0.0f)
                continue;
            // The two standard keys show the ready-made buttons, and any other key makes a new one
            // whose caption is looked up by that same key.
            if (b.strKey == "DST_MSG_BTN_OK")
                m_pOkButton->Show(true);
            else if (b.strKey == "DST_MSG_BTN_CANCEL")
                m_pCancelButton->Show(true);
            else
                AddCustomBtn(&b);
        }
    // Departure [box-always-closable]: a box that brings no button and does not
    // close by itself gets the OK button, and a question about something (it
    // carries its record) the Cancel button too, so that escape refuses it
    // rather than agreeing; without them it would stay on screen for good.
    if (time <= 0.0f && !m_pOkButton->IsVisible() && !m_pCancelButton->IsVisible() && m_listCustomBtn.empty()) {
        m_pOkButton->Show(true);
        if (data)
            m_pCancelButton->Show(true);
    }
    // Boxes with these two keys mask what is typed into the input.
    m_bPassword = m_strKey == "DST_LOBBY_DEL_CHARACTER" || m_strKey == "DST_LOBBY_RECOVERY_CHAR";
    m_pInput->SetPasswordMode(m_bPassword ? 1 : 0);
    if (input) {
        m_pInput->Clear();
        m_pInput->SetFocus();
        m_pInput->Show(true);
        m_bInputShown = true;
    }
    if (time > 0.0f) {
        m_fLimitTime = time;
        // The extra 0.99 makes the whole-number part count down from the full time. A limit of 10
        // starts at 10.99 and shows 10, and Update ends the box at 0.99, after the full 10 have
        // passed.
        m_fRemainTime = time + 0.99f;
    }
    if (m_pRoot)
        m_pRoot->SetPriority(popup ? 56000 : 55000);
    RaiseTop();
    // The order matters: the text gives the height, the size step turns that into the top of the
    // button row, and the buttons are placed by it. The box is shown last, already laid out.
    SetText();
    MsgBoxSizeProc(1);
    ButtonPositionProc();
    Show(true);
}

void CMsgBoxGui::UpdateMsgBox(const wchar_t* text, sMsgBoxData* data)
{
    // Only the text and the record change. Key, buttons, input and time limit stay as SetBoxData
    // left them.
    m_wstrText = text ? text : L"";
    m_sData = sMsgBoxData{};
    if (data)
        m_sData = *data;
    RaiseTop();
    SetText();
    // Zero keeps the box where it is, so an update does not pull it back to the centre after it
    // was moved.
    MsgBoxSizeProc(0);
    ButtonPositionProc();
    if (!IsShow())
        Show(true);
}

void CMsgBoxGui::LayoutTextBox(int width)
{
    // The text keeps a margin of 28 on each side, so a box of 560 gives it 504.
    m_pHtmlDisplay->SetDynamicMaxCX(width - 56);
    const CRectangle r = m_pHtmlDisplay->GetPosition();
    m_pHtmlDisplay->SetPosition(CRectangle(r.left, r.top, r.left + width - 56, r.top + r.GetHeight()));
}

void CMsgBoxGui::SetText()
{
    ++m_iTextLayouts;
    // The width is set before the text goes in, because the line breaks, and so the height read in
    // MsgBoxSizeProc, depend on it.
    LayoutTextBox(MovilAncho());
    m_wstrShown = m_wstrText;
    // A limit of zero means an untimed box, which shows its text alone.
    if (m_fLimitTime > 0.0f) {
        const std::vector<SVyrFormatArg> args{Logic_GetTimeString(m_fRemainTime)};
        std::wstring remain;
        VyrFormatText(DisplayStringOrEmpty("DST_MSG_REMAIN_TIME"), args, remain);
        // Departure [box-time-on-one-line]: the remaining time is one unit: its spaces do not break, so the
        // box breaks its line before it, never inside it.
        if (const std::size_t first = remain.find_first_not_of(L' '); first != std::wstring::npos)
            std::replace(remain.begin() + static_cast<std::ptrdiff_t>(first), remain.end(), L' ', L'\u00A0');
        m_wstrShown += remain;
        // Update compares against this, so the text is laid out again once a second and not on
        // every frame.
        m_iShownSecond = static_cast<int>(m_fRemainTime);
    }
    m_pHtmlDisplay->SetHtmlFromMemory(m_wstrShown.c_str(), static_cast<int>(m_wstrShown.size()));
}

void CMsgBoxGui::MsgBoxSizeProc(int center)
{
    const int w = m_iWidth = MovilAncho();
    // The height is read after SetText has filled the widget; everything below the text is placed
    // from it.
    const int h = m_pHtmlDisplay->GetHeight();
    if (m_pTitle)
        m_pTitle->SetPosition(CRectangle(28, 18, 28 + w - 56, 58));
    m_pHtmlDisplay->SetPosition(28, 72);
    if (IsInputShown()) {
        // With a text height of 100 the field's backdrop starts at 186, the input at 196 and the
        // buttons at 264. Without an input the buttons move up to 186.
        m_iInputTop = h + 86;
        m_surInputBack.SetSize(w - 56, 64);
        m_pInput->SetPosition(CRectangle(44, h + 96, 44 + w - 88, h + 96 + 44));
        m_iButtonsTop = h + 164;
    } else
        m_iButtonsTop = h + 86;
    // The lower bound of 210 makes the box at least 300 high: a text of 100 without input puts the
    // buttons at 186, yet the box measures 300 and not 276.
    const int height = std::max(m_iButtonsTop, 210) + 90;
    if (m_pRoot) {
        const CRectangle r = m_pRoot->GetPosition();
        m_pRoot->SetPosition(CRectangle(r.left, r.top, r.left + w, r.top + height));
    }
    m_surBack.SetSize(w, height);
    // Centring happens at the opening only. Updates and the countdown keep the top left corner and
    // grow or shrink the box from there.
    if (center) {
        CenterAlign(static_cast<unsigned>(ScreenWidth()), static_cast<unsigned>(ScreenHeight()));
        m_surBlackPanel.SetRectWH(0, 0, ScreenWidth(), ScreenHeight());
    }
    if (m_pRoot) {
        // The two backdrops are surfaces in screen coordinates, not children of the dialog, so
        // they do not follow it by themselves. OnMove repeats these positions for every later
        // move.
        const CRectangle s = m_pRoot->GetScreenRect();
        m_surBack.SetPosition(s.left, s.top);
        m_surInputBack.SetPosition(s.left + 28, s.top + m_iInputTop);
    }
}

// Gives the visible buttons in their order from left to right: OK, the custom ones, Cancel.
// MovilAncho and ButtonPositionProc both use this list, so the box is as wide as the row that is
// put in it.
void CMsgBoxGui::MovilListaBotones(std::list<gui::CComponent*>& list) const
{
    if (m_pOkButton && m_pOkButton->IsVisible())
        list.push_back(m_pOkButton);
    for (const sMsgBoxCustomBtnData* b : m_listCustomBtn)
        list.push_back(b->pButton);
    if (m_pCancelButton && m_pCancelButton->IsVisible())
        list.push_back(m_pCancelButton);
}

int CMsgBoxGui::MovilAncho() const
{
    std::list<gui::CComponent*> buttons;
    MovilListaBotones(buttons);
    if (buttons.empty())
        return 560;
    int total = 0;
    for (gui::CComponent* b : buttons)
        total += b->GetWidth();
    const int n = static_cast<int>(buttons.size());
    // OK and Cancel take 464 with their gap, which is raised to 504 and gives a box of 560. With
    // one custom button between them the row takes 688 and the box becomes 744.
    return std::max(total + 24 * (n - 1), 504) + 56;
}

void CMsgBoxGui::ButtonPositionProc()
{
    std::list<gui::CComponent*> buttons;
    MovilListaBotones(buttons);
    if (buttons.empty())
        return;
    int total = 0;
    for (gui::CComponent* b : buttons)
        total += b->GetWidth();
    const int n = static_cast<int>(buttons.size());
    const int boxWidth = m_pRoot ? m_pRoot->GetWidth() : m_iWidth;
    // In a box of 560, OK and Cancel leave 96 free: OK starts at 48, Cancel at 312, and 48 remain
    // on the right.
    int x = (boxWidth - total - 24 * (n - 1)) / 2;
    for (gui::CComponent* b : buttons) {
        // A button 56 high sits 4 lower than one of 64, so their middles line up.
        b->SetPosition(x, m_iButtonsTop + (64 - b->GetHeight()) / 2);
        x += b->GetWidth() + 24;
    }
}

void CMsgBoxGui::AddCustomBtn(sMsgBoxCustomBtn* button)
{
    // The box owns this record and its button until Destroy. It copies the key, so the caller's
    // list need not outlive SetBoxData.
    auto* data = new sMsgBoxCustomBtnData();
    data->strKey = button->strKey;
    data->pButton = CrearBotonMovil(DisplayStringOrEmpty(button->strKey.c_str()), false, m_pRoot);
    data->slotClick = data->pButton->SigClicked().Connect(this, &CMsgBoxGui::OnClickedCustomBtn);
    m_listCustomBtn.push_back(data);
}

bool CMsgBoxGui::IsInputShown() const
{
    return m_bInputShown;
}

void CMsgBoxGui::SetInputText(const std::wstring& text)
{
    if (m_pInput)
        m_pInput->SetText(text.c_str());
}

std::wstring CMsgBoxGui::GetInputText() const
{
    // A missing input and a null text both read as an empty string.
    return m_pInput && m_pInput->GetText() ? m_pInput->GetText() : L"";
}

bool CMsgBoxGui::IsInputEmpty() const
{
    // A missing input counts as empty.
    return !m_pInput || m_pInput->GetLength() == 0;
}

void CMsgBoxGui::SendResult(int result, bool byPlayer)
{
    // Set before the event goes out, so that a handler that reaches this box again finds it
    // answered and cannot send a second result.
    m_bAnswered = 1;
    // The record tells the receiver whether the player answered or the box did so itself, on
    // time-out or when doomed.
    m_sData.byWithoutAnswer = byPlayer ? 0 : 1;
    CMsgBoxManager* manager = CMsgBoxManager::GetInstance();
    // The manager is told before and after the event, so it knows that an answer is under way
    // while the handlers run.
    if (manager)
        manager->BeginAnswer();
    const std::string key = m_strKey; // the answer may change the box's own key storage
    CVyrEventGenerator::MsgBoxResult(result, key.c_str(), &m_sData);
    if (manager)
        manager->EndAnswer();
}

void CMsgBoxGui::OnClickedOk(gui::CComponent*)
{
    if (m_bAnswered)
        return;
    // Cleared so that a box without an input passes no text left over from an earlier answer.
    m_sData.pwcText = nullptr;
    if (IsInputShown()) {
        if (IsInputEmpty()) {
            CAlarmManager::GetInstance()->AlarmMessage("DST_MSG_MUST_INPUT_MESSAGE");
            // The box stays unanswered here, so the player can type something and press OK again.
            return;
        }
        m_sData.pwcText = m_pInput->GetText();
    }
    SendResult(1);
}

void CMsgBoxGui::OnReturn()
{
    OnClickedOk();
}

void CMsgBoxGui::OnClickedCancel(gui::CComponent*)
{
    if (m_bAnswered)
        return;
    SendResult(0);
}

void CMsgBoxGui::OnClickedCustomBtn(gui::CComponent* button)
{
    if (m_bAnswered)
        return;
    auto it = std::find_if(m_listCustomBtn.begin(), m_listCustomBtn.end(),
                           [button](const sMsgBoxCustomBtnData* b) { return b->pButton == button; });
    if (it == m_listCustomBtn.end())
        return;
    // Each byte of the key becomes one wide character, which suits plain ASCII keys. The string
    // must live until SendResult returns, because the record only points at it.
    const std::wstring key((*it)->strKey.begin(), (*it)->strKey.end());
    m_sData.pwcText = key.c_str();
    if (ClosesOnCustomButton(m_strKey))
        m_bAnswered = 1;
    // Remembered here because SendResult sets the flag in any case; testing it afterwards would
    // make every custom button close its box.
    const int answered = m_bAnswered;
    SendResult(1);
    // A custom button leaves other boxes open for more answers.
    if (!answered)
        m_bAnswered = 0;
    // The pointer is dropped before the local key string goes out of scope.
    m_sData.pwcText = nullptr;
}

void CMsgBoxGui::AnswerUnanswered()
{
    if (m_bAnswered)
        return;
    m_sData.pwcText = nullptr;
    // The result is a no, marked as given without the player.
    SendResult(0, false);
}

// Ends the box from outside. A requester still waiting gets its no first, then the box disappears
// at once, and the next Update has it deleted.
void CMsgBoxGui::Doom()
{
    AnswerUnanswered();
    m_bAnswered = 1;
    Show(false);
}

void CMsgBoxGui::Update(float elapsed)
{
    if (m_bAnswered) {
        // Deletion waits for this call because answers come from signals of the box's own widgets;
        // deleting there would destroy a button or input still in the middle of its click. No
        // member may be used after this.
        CMsgBoxManager::GetInstance()->DeleteMsgBox(this);
        return; // deleted
    }
    if (m_fLimitTime <= 0.0f)
        return;
    m_fRemainTime -= elapsed;
    // This is the 0.99 added in SetBoxData: what is left at this point is the surplus, and the
    // limit itself has run out.
    if (m_fRemainTime <= 0.99f) {
        ProccessDefault();
        return;
    }
    if (static_cast<int>(m_fRemainTime) != m_iShownSecond) {
        SetText();
        // The new time text may wrap onto more or fewer lines, so the size and the button row are
        // worked out again with it.
        MsgBoxSizeProc(0);
        ButtonPositionProc();
    }
}

void CMsgBoxGui::ProccessDefault()
{
    if (m_bAnswered)
        return;
    // Cancel is looked at first, so a box that offers both buttons runs out with a no.
    if (m_pCancelButton->IsVisible()) {
        SendResult(0, false);
        return;
    }
    if (m_pOkButton->IsVisible()) {
        // An empty required input cannot be answered with OK: the box answers no rather than
        // raising the must-input alarm again on every frame.
        if (IsInputShown() && IsInputEmpty())
            SendResult(0, false);
        else
            OnClickedOk();
        return;
    }
    // Departure [timed-box-answers-no]: a box without buttons that runs out of time closes
    // with a no, marked as given without the player, so a requester waiting on it is freed.
    SendResult(0, false);
}

// Return takes the box's OK (or its only Cancel); escape answers as the box's
// time-out would. Custom choices are left to a click.
void CMsgBoxGui::AnswerByKey(bool accept)
{
    if (m_bAnswered)
        return;
    if (!accept) {
        // On a box with OK alone, escape therefore counts as OK, unless it has an input that is
        // still empty.
        ProccessDefault();
        return;
    }
    if (m_pOkButton->IsVisible())
        OnClickedOk();
    else if (m_pCancelButton->IsVisible())
        SendResult(0);
}

void CMsgBoxGui::Show(bool show)
{
    CQelPLGui::Show(show);
    if (!show) {
        CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
        // A hidden input would otherwise keep the keyboard focus and go on taking what is typed.
        if (m_pInput && guis->GetGuiManager() && guis->GetGuiManager()->GetFocus() == m_pInput)
            guis->GetGuiManager()->SetFocus(guis->GetGuiManager());
    }
}

void CMsgBoxGui::Popup(bool popup)
{
    CQelPLGui::Popup(popup);
    // The screen-wide panel belongs to popups only; OnPaint draws it beneath the box.
    m_surBlackPanel.Show(popup);
}

bool CMsgBoxGui::IsMsgBoxStringID(const char* key) const
{
    return key && m_strKey == key;
}

void CMsgBoxGui::PositionAlign(int width, int height)
{
    // The place is kept as a share of the screen: a box at 320 on a width of 1280 has the share
    // 0.25 and goes to 480 on a width of 1920.
    SetPosition(static_cast<int>(m_fRelX * width), static_cast<int>(m_fRelY * height));
    m_surBlackPanel.SetRectWH(0, 0, width, height);
}

void CMsgBoxGui::OnGotFocus()
{
    // The client-wide flag follows the input's focus, so other code can tell when keys are meant
    // as text.
    SetTextInputFocus(1);
}

void CMsgBoxGui::OnLostFocus()
{
    SetTextInputFocus(0);
}

void CMsgBoxGui::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle s = m_pRoot->GetScreenRect();
    m_surBack.SetPosition(s.left, s.top);
    m_surInputBack.SetPosition(s.left + 28, s.top + m_iInputTop);
    // The shares are stored on each move, so PositionAlign has the latest place to work from when
    // the screen size changes.
    m_fRelX = static_cast<float>(s.left) / static_cast<float>(ScreenWidth());
    m_fRelY = static_cast<float>(s.top) / static_cast<float>(ScreenHeight());
}

void CMsgBoxGui::OnPaint()
{
    // Drawn from back to front: the dark panel, the box, then the input's field. Another order
    // would cover the field or darken the box.
    m_surBlackPanel.Render(false);
    m_surBack.Render(false);
    if (IsInputShown())
        m_surInputBack.Render(false);
}
