// The action dice: a roll waits for its number before the movie is readied again.
#include "VyrClient/Client/Main/ui/event/CActionDiceGui.h"

#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"

namespace cactiondice_detail {
// RGB(255, 192, 0) as 0x00BBGGRR.
constexpr unsigned int kExplain2Colour = 0x0000C0FF;
} // namespace cactiondice_detail

bool CActionDiceGui::Create(std::uint8_t functionFlags)
{
    if (!CreatePage("gui\\ActionDice.frm", "stbActionDiceExplain", functionFlags))
        return false;
    // The cast gives null both when the component is absent and when it is of another type; either
    // way creation fails.
    m_pstbExplain2 = dynamic_cast<gui::CStaticBox*>(GetComponent("stbActionDiceExplain2"));
    if (!m_pstbExplain2)
        return false;
    m_pstbExplain2->SetTextColor(cactiondice_detail::kExplain2Colour, 1);
    return true;
}

void CActionDiceGui::SetExplain2(const wchar_t* text)
{
    // Can be called before Create() has found the box, and null text clears the line.
    if (m_pstbExplain2)
        m_pstbExplain2->SetText(text ? text : L"");
}

bool CActionDiceGui::ReadyDice()
{
    if (m_bWaitResult)
        return false;
    return LoadMovie();
}

void CActionDiceGui::Update(float elapsed)
{
    // The movie advances only while the window is shown, so hiding it holds the movie at its
    // current point.
    if (IsShow() && m_pflaDice)
        m_pflaDice->Update(elapsed);
}

void CActionDiceGui::OnMovieEnd(gui::CComponent*)
{
    ShowResultNum();
    ReadyDice();
    // With DICE_FUNC_DISABLE_CLICK set, the movie is neither enabled nor restarted here, but the
    // result event below is still raised.
    if (!(m_byFunctionFlag & DICE_FUNC_DISABLE_CLICK) && m_pflaDice) {
        m_pflaDice->Enable(true);
        m_pflaDice->RestartMovie();
    }
    m_bWaitResult = 0;
    RaiseResultShow();
}
