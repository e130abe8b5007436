// The dice dialogs' shared page, roll request, number and switch.
#include "VyrClient/Client/Main/ui/event/CDiceGui.h"

#include <string>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/event/CDiceManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"

namespace cdicegui_detail {
constexpr int kResultFontHeight = 300;
// The movie's part that rolls; its command callback asks for the number.
constexpr const char* kRollLabel = "roll";
} // namespace cdicegui_detail

bool CDiceGui::CreatePage(const char* frm, const char* explainBox, std::uint8_t functionFlags)
{
    if (!CQelPLGui::Create("", "gui\\Dice.srf", frm))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pbtnExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    m_pflaDice = dynamic_cast<gui::CFlash*>(GetComponent("flaDice"));
    m_pstbExplain = dynamic_cast<gui::CStaticBox*>(GetComponent(explainBox));
    m_pstbResultNum = dynamic_cast<gui::CStaticBox*>(GetComponent("stbResultNum"));
    // A component of the wrong type fails here just like a missing one, because dynamic_cast gives
    // null for both.
    if (!m_pRoot || !m_pbtnExit || !m_pflaDice || !m_pstbExplain || !m_pstbResultNum)
        return false;
    // The connections are kept in m_vecSlots so that Destroy can drop them before it destroys the
    // components.
    m_vecSlots.push_back(m_pbtnExit->SigClicked().Connect(this, &CDiceGui::OnClicked_CloseButton));
    m_vecSlots.push_back(m_pflaDice->SigMovieEnd().Connect(this, &CDiceGui::OnMovieEnd));
    m_vecSlots.push_back(m_pflaDice->SigFSCallBack().Connect(this, &CDiceGui::OnFSCallback));
    m_vecSlots.push_back(m_pflaDice->SigMouseDown().Connect(this, &CDiceGui::OnMovieMouseDown));
    m_pstbResultNum->CreateFontStd(const_cast<char*>("Default"), cdicegui_detail::kResultFontHeight, 0);
    m_byFunctionFlag = functionFlags;
    if (functionFlags & DICE_FUNC_DISABLE_CLOSE)
        m_pbtnExit->ClickEnable(false);
    // OnMovieMouseDown ignores a disabled movie, so a die with this flag cannot be started by a
    // press.
    if (functionFlags & DICE_FUNC_DISABLE_CLICK)
        m_pflaDice->Enable(false);
    Show(false);
    return true;
}

void CDiceGui::Destroy()
{
    HideOwnTooltip();
    // The manager must forget this object before it goes away, even when the dialog is destroyed
    // while still open.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    if (m_pflaDice)
        m_pflaDice->Unload();
    m_vecSlots.clear();
    DestroyComponents();
    // DestroyComponents has ended the components' use; the null pointers make later calls such as
    // SetExplain do nothing.
    m_pbtnExit = nullptr;
    m_pflaDice = nullptr;
    m_pstbExplain = m_pstbResultNum = nullptr;
    CQelPLGui::Destroy();
}

void CDiceGui::SetExplain(const wchar_t* text)
{
    if (m_pstbExplain)
        m_pstbExplain->SetText(text ? text : L"");
}

bool CDiceGui::LoadMovie()
{
    if (!m_pflaDice || !m_pflaDice->Load(kDiceMovie, 0)) {
        RWS_ASSERT(false, "Not eixst dice flash file : " << kDiceMovie);
        return false;
    }
    // The frame size is read only after a successful load, as it comes from the movie itself.
    const CRectangle frames = m_pflaDice->GetFrameResolution();
    m_pflaDice->SetSize(frames.GetWidth(), frames.GetHeight());
    return true;
}

// Stores the number and moves the movie on, but writes no text; ShowResultNum does that. The label
// depends on the click flag: flags 0x03 & 0x02 give 2 and play "click", while 0x01 & 0x02 give 0
// and play "play".
void CDiceGui::SetResultNum(std::uint8_t number)
{
    m_byResultNum = number;
    if (m_pflaDice)
        m_pflaDice->Invoke("gotoAndPlay", "%s", (m_byFunctionFlag & DICE_FUNC_DISABLE_CLICK) ? "click" : "play");
}

// Closing raises the pending result before the number is reset, because the event carries
// m_byResultNum; it is 0 if no number has arrived since the last close.
void CDiceGui::Switch(bool open)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    if (open) {
        Show(true);
        guis->AddUpdateFunc(this);
        return;
    }
    // A roll that was asked for ends with what it holds, so the balloon is not left waiting.
    if (m_bWaitResult)
        RaiseResultShow();
    HideOwnTooltip();
    Show(false);
    guis->RemoveUpdateFuncWithoutRefCheck(this);
    // Undoes the disabling done by OnFSCallback, so the die can be pressed again next time. A die
    // with the click flag stays disabled.
    if (!(m_byFunctionFlag & DICE_FUNC_DISABLE_CLICK) && m_pflaDice)
        m_pflaDice->Enable(true);
    // Runs while the number and the wait flag still hold their values, so an override can read
    // them.
    OnSwitchOff();
    if (m_pstbResultNum)
        m_pstbResultNum->Clear();
    // The movie is gone after this, so LoadMovie is needed before the dialog is shown again.
    if (m_pflaDice)
        m_pflaDice->Unload();
    m_byResultNum = 0;
    m_bWaitResult = 0;
}

void CDiceGui::OnClicked_CloseButton(gui::CComponent*)
{
    // The dialog is hidden first, so the manager lines up the dice with this one already closed.
    Switch(false);
    if (CDiceManager* dice = CDiceManager::GetInstance())
        dice->LineUpDice();
}

// The movie's command is what sends the roll request; its text is not compared, so whatever
// non-null command arrives asks for a number.
void CDiceGui::OnFSCallback(const char* command, const char*)
{
    if (!command)
        return;
    CVyrEventGenerator::DiceRequestResulttoServer(m_byWorkID);
    if (m_pstbResultNum)
        m_pstbResultNum->Clear();
    if (m_pflaDice)
        m_pflaDice->Enable(false);
    // Blocks further presses while the roll is pending, and tells Switch that a result still has
    // to be raised on closing.
    m_bWaitResult = 1;
}

// Only starts the roll part of the movie. The request follows when the movie calls back into
// OnFSCallback, so a press alone asks the server for nothing.
void CDiceGui::OnMovieMouseDown(const CKey& key)
{
    if (key.m_nID != 0 || m_bWaitResult || !m_pflaDice || !m_pflaDice->IsEnabled())
        return;
    m_pflaDice->Invoke("gotoAndPlay", "%s", cdicegui_detail::kRollLabel);
}

void CDiceGui::ShowResultNum()
{
    // to_wstring promotes the byte to int, so 6 becomes the text "6" and not the character with
    // code 6.
    if (m_pstbResultNum)
        m_pstbResultNum->SetText(std::to_wstring(m_byResultNum).c_str());
}

void CDiceGui::RaiseResultShow()
{
    CVyrEventGenerator::DiceResultShow(Logic_GetAvatarHandle(), m_byWorkID, m_byResultNum);
}

void CDiceGui::HideOwnTooltip()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The info window is shared, so it is cleared only when the dice id asked for it. The dice
    // dialogs share that id, so closing one also hides a tooltip raised for another.
    if (info && info->GetRequestGui() == kDiceDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}
