// Digits add up in 64 bits and are clamped to the largest amount, so no amount
// wraps; an OK of 0 answers only where 0 means something.
#include "VyrClient/Client/Main/ui/framework/CCalcPopupGui.h"

#include <algorithm>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsMsg.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CStaticBox.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"

namespace {
// Compared with CKey::m_nCode in the capture handlers. Delete and escape both press the clear
// button on key down and part on release: delete empties the amount, escape closes without an
// answer.
constexpr int kDelete = 0x2E;
constexpr int kEscape = 0x1B;
constexpr int kEnter = 0x0D;
} // namespace

CCalcPopupGui::CCalcPopupGui(const char* name) : CPopupGui(name) {}

CCalcPopupGui::~CCalcPopupGui() = default;

// Returns false before any signal is connected when a control is missing, so a failed popup has no
// handlers hooked up.
bool CCalcPopupGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\CalcPopup.srf", "gui\\CalcPopup.frm"))
        return false;
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    CreateComponents(bridge->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pAmount = dynamic_cast<gui::CStaticBox*>(GetComponent("stbPanel"));
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        // Indexes 0 to 9 give btn0 to btn9, 10 gives btnClear and 11 gives btnOk, so a digit
        // button's index is also its digit.
        const std::string name = i < 10 ? "btn" + std::to_string(i) : (i == BUTTON_CLEAR ? "btnClear" : "btnOk");
        m_apButton[i] = dynamic_cast<gui::CButton*>(GetComponent(name));
    }
    // A dynamic_cast gives null both for an absent control and for one of another type, so one
    // test covers both. The code below uses the pointers unchecked.
    if (!m_pRoot || !m_pAmount ||
        std::find(std::begin(m_apButton), std::end(m_apButton), nullptr) != std::end(m_apButton))
        return false;
    m_pRoot->SetPriority(46000);
    for (int i = 0; i < 10; ++i)
        m_slotClick[i] = m_apButton[i]->SigClicked().Connect(this, &CCalcPopupGui::OnButtonClick);
    m_slotClick[BUTTON_CLEAR] =
        m_apButton[BUTTON_CLEAR]->SigClicked().Connect(this, &CCalcPopupGui::OnButtonClearClick);
    m_slotClick[BUTTON_OK] = m_apButton[BUTTON_OK]->SigClicked().Connect(this, &CCalcPopupGui::OnButtonOkClick);
    gui::CGUIManager* root = bridge->GetGuiManager();
    // These signals belong to the GUI manager and not to the popup, so each handler tests IsShow()
    // before it acts.
    m_slotCaptureMouseDown = root->SigCaptureMouseDown().Connect(this, &CCalcPopupGui::OnCaptureMouseDown);
    m_slotCaptureKeyDown = root->SigCaptureKeyDown().Connect(this, &CCalcPopupGui::OnCaptureKeyDown);
    m_slotCaptureKeyUp = root->SigCaptureKeyUp().Connect(this, &CCalcPopupGui::OnCaptureKeyUp);
    // Also clears the text focus flag and turns the action map on, as every hide does.
    Show(false);
    return true;
}

void CCalcPopupGui::Destroy()
{
    // The connections are dropped before DestroyComponents takes down the controls they come from.
    for (gui::CSlot& slot : m_slotClick)
        slot = gui::CSlot();
    m_slotCaptureMouseDown = m_slotCaptureKeyDown = m_slotCaptureKeyUp = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CCalcPopupGui::Show(bool show)
{
    CQelPLGui::Show(show);
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CInputActionMap* actions = CInputActionMap::GetInstance();
    if (show) {
        if (global)
            global->m_bTextInputFocus = 1;
        if (actions) {
            actions->Reset();
            actions->SetActive(0);
        }
        if (CIconMoveManager* drag = CIconMoveManager::GetInstance())
            drag->IconMoveEnd();
        // Releases buttons left drawn pressed: when the popup closes while a digit key is held,
        // the key up handler returns early and leaves that button down.
        for (gui::CButton* button : m_apButton)
            if (button)
                button->SetDown(false);
    } else {
        if (global)
            global->m_bTextInputFocus = 0;
        if (actions)
            actions->SetActive(1);
    }
}

// Expects pData to hold an SVyrEventCalcPopupShow. Serial and place are only kept here and handed
// back by Answer, so the asker gets its own values along with the amount.
void CCalcPopupGui::ShowEvent(RWS::CMsg& msg)
{
    const auto* show = static_cast<const SVyrEventCalcPopupShow*>(msg.pData);
    m_uiAmount = 0;
    m_uiMaxValue = show->uiMaxValue;
    m_uiSerial = show->uiSerial;
    m_iPlace = show->nSrcPlace;
    m_bAcceptZero = show->bAcceptZero;
    RaiseTop();
    const CRectangle client = m_pRoot->GetClientRect();
    const CRectangle root = CQelPLGuiManager::GetInstance()->GetGuiManager()->GetClientRect();
    const int w = client.GetWidth(), h = client.GetHeight();
    const int x = show->nXPos, y = show->nYPos;
    // Opens 10 to the right of the point, or flips to its left where the popup would pass the
    // edge. With a root 1000 wide and a popup 200 wide, x = 100 gives 110, while x = 900 would end
    // at 1110 and so gives 690.
    const int left = x + 10 + w > root.GetWidth() ? x - w - 10 : x + 10;
    const int top = y + 10 + h > root.GetHeight() ? y - h - 10 : y + 10;
    SetPosition(left, top);
    m_pAmount->SetText(0);
}

void CCalcPopupGui::ShowAmount()
{
    m_pAmount->SetText(Logic_FormatKold(m_uiAmount).c_str());
}

void CCalcPopupGui::OnButtonClick(gui::CComponent* component)
{
    // Stays 0 for button 0, which is why the loop starts at 1.
    int digit = 0;
    for (int d = 1; d <= 9; ++d)
        if (component == m_apButton[d])
            digit = d;
    // With a maximum of 500, an amount of 60 and then a 7 makes 607 and is kept as 500; a further
    // digit leaves it at 500.
    const std::uint64_t next = std::uint64_t(m_uiAmount) * 10 + std::uint64_t(digit);
    m_uiAmount = static_cast<std::uint32_t>(std::min<std::uint64_t>(next, m_uiMaxValue));
    ShowAmount();
}

void CCalcPopupGui::OnButtonClearClick(gui::CComponent*)
{
    m_uiAmount = 0;
    m_pAmount->SetText(0);
}

// Hides first, so the keyboard is given back before the result goes out; Show(false) leaves
// amount, serial and place alone. A 0 that is not accepted closes the popup without a result.
void CCalcPopupGui::Answer()
{
    Show(false);
    if (m_uiAmount != 0 || m_bAcceptZero)
        CVyrEventGenerator::CalcPopupResult(m_uiSerial, m_iPlace, m_uiAmount);
}

void CCalcPopupGui::OnButtonOkClick(gui::CComponent*)
{
    Answer();
}

// The two ranges meet in the same digits: 0x37 and 0x67 both give 7.
int CCalcPopupGui::DigitOfKey(int code)
{
    if (code >= 0x30 && code <= 0x39)
        return code - 0x30;
    if (code >= 0x60 && code <= 0x69)
        return code - 0x60;
    return -1;
}

void CCalcPopupGui::OnCaptureMouseDown(const CKey& key)
{
    if (IsShow() && m_pRoot->PosInRect(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)) != 0)
        Show(false);
}

// Only draws the press. The amount changes on release, so a key held down enters its digit once.
void CCalcPopupGui::OnCaptureKeyDown(gui::CComponent*, CInputDevice*, const CKey& key)
{
    if (!IsShow())
        return;
    if (const int digit = DigitOfKey(key.m_nCode); digit >= 0)
        m_apButton[digit]->SetDown(true);
    else if (key.m_nCode == kDelete || key.m_nCode == kEscape)
        m_apButton[BUTTON_CLEAR]->SetDown(true);
    else if (key.m_nCode == kEnter)
        m_apButton[BUTTON_OK]->SetDown(true);
}

void CCalcPopupGui::OnCaptureKeyUp(gui::CComponent*, CInputDevice*, const CKey& key)
{
    if (!IsShow())
        return;
    if (const int digit = DigitOfKey(key.m_nCode); digit >= 0) {
        Logic_PlayGUISound("System\\SYSTEM_BUTTON_CLICK.wav");
        m_apButton[digit]->SetDown(false);
        // The button is passed because OnButtonClick finds the digit from the pointer; a typed
        // digit is then clamped just like a clicked one.
        OnButtonClick(m_apButton[digit]);
    } else if (key.m_nCode == kDelete) {
        m_uiAmount = 0;
        m_pAmount->SetText(0);
        m_apButton[BUTTON_CLEAR]->SetDown(false);
    } else if (key.m_nCode == kEscape) {
        // The clear button stays drawn pressed until the next opening.
        Logic_PlayGUISound("System\\SYSTEM_BUTTON_CANCEL.wav");
        Show(false);
    } else if (key.m_nCode == kEnter) {
        Answer();
        m_apButton[BUTTON_OK]->SetDown(false);
    }
}
