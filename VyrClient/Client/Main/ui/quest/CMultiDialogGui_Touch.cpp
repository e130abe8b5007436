// The touch layout of the NPC conversation menu: a wide panel along the foot
// of the screen, the speaker and the speech on the left, four cards a page on
// the right, round close and page buttons at the top right.
#include "VyrClient/Client/Main/ui/quest/CMultiDialogGui.h"

#include <algorithm>
#include <cwchar>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/quest/CCommandList.h"
#include "VyrClient/Client/Main/ui/quest/CCommandNode.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"

namespace cmultidialogmovil_detail {

// Builds the wide touch panel and keeps its page buttons in step with the command list's scroll
// bar. CrearMovil measures the client area, writes the sizes into the shared layout and creates
// the boxes and buttons; MdReemplazarBoton reads the list width from that layout, so it must be
// set before cards are made. OnPaint draws the background and then lets MovilPagina work out the
// page from the bar. The arrow handlers only move the bar, and the label and buttons follow at the
// next paint.
constexpr int kRound = 60, kCardHeight = 68;

gui::CStaticBox* Box(gui::CComponent* parent, const CRectangle& rect, unsigned int style, int size, unsigned int colour)
{
    auto* box = new gui::CStaticBox(rect, parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), style, 0);
    char face[] = "Default";
    box->CreateFontStd(face, size, 0);
    box->SetTextColor(colour, 0);
    box->Enable(false);
    return box;
}

} // namespace cmultidialogmovil_detail

// One instance, built on the first call and returned by reference, so what CrearMovil writes is
// seen by every later caller. Until then the header's defaults hold.
SMultiDialogLayout& MdLayout()
{
    static SMultiDialogLayout layout;
    return layout;
}

gui::CButton* MdBotonRedondo(const wchar_t* caption, gui::CComponent* parent)
{
    using namespace cmultidialogmovil_detail;
    auto* button = GuiTouchButton(parent, kRound, kRound, {"qirna_boton_redondo.png", 50, 56, 72, 235},
                                  {"qirna_boton_redondo_abajo.png", 25, 28, 36, 240},
                                  {"qirna_boton_redondo.png", 70, 78, 100, 235},
                                  {"qirna_boton_redondo_abajo.png", 60, 60, 60, 240});
    GuiTouchButtonText(button, caption, 200, 0x969696);
    return button;
}

void MdReemplazarBoton(gui::CButton** button, const std::wstring& caption, gui::CComponent* parent)
{
    using namespace cmultidialogmovil_detail;
    // The old button is deleted before its card exists, so other pointers to it dangle afterwards.
    // Connections made on it are not carried over and have to be made on the new card. A null
    // *button is fine.
    delete *button;
    auto* card = GuiTouchButton(parent, MdLayout().iListWidth, kCardHeight, {"qirna_sel_tarjeta.png", 30, 34, 52, 235},
                                {"qirna_sel_tarjeta_on.png", 110, 66, 12, 240},
                                {"qirna_sel_tarjeta.png", 52, 58, 84, 240}, {"qirna_sel_tarjeta.png", 60, 60, 60, 200});
    char face[] = "Default";
    card->SetTextFont(face, 170, 0);
    card->SetTextStyle(0x04);
    card->SetTextCoord(88, 0);
    card->SetTextUpColor(0xF0EBEB);
    card->SetTextDownColor(0x78C8FF);
    card->SetTextFocusColor(0xFFFFFF);
    card->SetTextDisableColor(0x969696);
    card->SetTextDownCoordDiff(1, 1);
    card->SetText(caption.c_str());
    *button = card;
}

void CMultiDialogGui::CrearMovil()
{
    using namespace cmultidialogmovil_detail;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    const int W = global ? global->m_iClientWidth : 1024, H = global ? global->m_iClientHeight : 768;
    SMultiDialogLayout& layout = MdLayout();
    // A client narrower than 900 gets the fixed width 1488. With W = 1024 the panel is 912 wide,
    // the list 419 (46 percent, rounded down), the list starts at 465 and the text ends at 413,
    // which leaves a gap of 52 between them.
    layout.iPanelWidth = W < 900 ? 1488 : W - 112;
    layout.iListWidth = layout.iPanelWidth * 46 / 100;
    layout.iListLeft = layout.iPanelWidth - layout.iListWidth - 28;
    layout.iTextRight = layout.iPanelWidth - layout.iListWidth - 80;
    const int a = layout.iPanelWidth;

    // The dialog's own frame surfaces are dropped, because OnPaint draws m_surBackground in their
    // place.
    if (auto* dialog = dynamic_cast<gui::CDialog*>(m_pMain))
        if (std::list<gui::CSurface>* frame = dialog->GetSurface())
            frame->clear();
    for (const char* name : {"pnlScrollBackUp", "pnlScrollBackDown"})
        if (gui::CComponent* back = GetComponent(name))
            back->Show(false);
    SetMovable(0);
    // The side margin is 56 in both cases: (1600 - 1488) / 2 or (W - (W - 112)) / 2. At H = 768
    // the top is 366 and the bottom 756, 12 above the foot of the screen.
    const int x = ((W < 900 ? 1600 : W) - a) / 2, y = H < 400 ? 318 : H - 402;
    m_pMain->SetPosition(CRectangle(x, y, x + a, y + kPanelHeight));
    m_iAnchorX = x;
    m_iAnchorY = y;
    m_iMoving = 0;
    // No computed page count is -1, so the first MovilPagina always refreshes the label and
    // buttons.
    m_iPaginas = m_iPageKey = -1;
    m_surBackground.SetSurface(GuiTextura("qirna_panel_ancho.png", 20, 24, 40, 235, 900, 696));
    m_surBackground.Show(true);

    m_pTitle = Box(m_pMain, CRectangle(28, 14, layout.iTextRight, 48), 0x04, 210, 0x32AAFF);
    m_pSpeech = Box(m_pMain, CRectangle(28, 72, layout.iTextRight, 296), 0x24, 170, 0xF5F0F0);
    m_pClose = MdBotonRedondo(L"X", m_pMain);
    // The top row is placed from the right edge: the close button ends 28 short of it, level with
    // the list, and the page label fills the gap between the two arrows.
    m_pClose->SetPosition(a - 88, 6);
    m_pNext = MdBotonRedondo(L">", m_pMain);
    m_pNext->SetPosition(a - 164, 6);
    m_pPage = Box(m_pMain, CRectangle(a - 264, 6, a - 164, 66), 0x48, 170, 0x82CDFF);
    m_pPrevious = MdBotonRedondo(L"<", m_pMain);
    m_pPrevious->SetPosition(a - 324, 6);
    for (gui::CComponent* paging : std::initializer_list<gui::CComponent*>{m_pPage, m_pPrevious, m_pNext})
        paging->Show(false);
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CMultiDialogGui::OnClickCerrarMovil));
    m_vecSlots.push_back(m_pPrevious->SigClicked().Connect(this, &CMultiDialogGui::OnClickAntMovil));
    m_vecSlots.push_back(m_pNext->SigClicked().Connect(this, &CMultiDialogGui::OnClickSigMovil));
    m_vecSlots.push_back(m_pMain->SigMove().Connect(this, &CMultiDialogGui::OnMovilMove));
}

void CMultiDialogGui::OnPaint()
{
    const CRectangle screen = m_pMain->GetScreenRect();
    m_surBackground.SetRectWH(screen.left, screen.top, MdLayout().iPanelWidth, kPanelHeight);
    m_surBackground.Render();
    MovilPagina();
}

void CMultiDialogGui::MovilPagina()
{
    // Without visible lines there is no page size, and the divisions below would be by zero.
    gui::CScrollBar* bar = m_pCommandList ? m_pCommandList->GetScrollBar() : nullptr;
    const int v = m_pCommandList ? m_pCommandList->GetVisibleLineCount() : 0;
    if (!bar || v <= 0)
        return;
    const int m = std::max(bar->GetMaxValue(), 0), p = bar->GetValue();
    // Both divisions round up, with m as the lines beyond the first view. With v = 4 and m = 5
    // there are (5 + 8 - 1) / 4 = 3 pages; p = 4 gives page 2 and p = 5 page 3. A partly scrolled
    // list counts as the next page, so p = 1 is already page 2.
    const int pages = (m + 2 * v - 1) / v;
    const int page = std::min((v + p - 1) / v + 1, pages);
    if (pages == m_iPaginas && page * 100 + p == m_iPageKey)
        return;
    m_iPaginas = pages;
    m_iPageKey = page * 100 + p;
    const bool paging = pages > 1;
    for (gui::CComponent* c : std::initializer_list<gui::CComponent*>{m_pPage, m_pPrevious, m_pNext})
        c->Show(paging);
    if (!paging)
        return;
    wchar_t text[16];
    std::swprintf(text, 16, L"%d/%d", page, pages);
    m_pPage->SetText(text);
    // The arrows go by the position, not the page number, so any offset from the start can be
    // scrolled back.
    m_pPrevious->Enable(p > 0);
    m_pNext->Enable(p < m);
}

void CMultiDialogGui::OnClickAntMovil(gui::CComponent*)
{
    // The upper bound is kept at 0 or more because std::clamp needs its low bound not to exceed
    // the high one.
    if (gui::CScrollBar* bar = m_pCommandList ? m_pCommandList->GetScrollBar() : nullptr)
        bar->SetValue(
            std::clamp(bar->GetValue() - m_pCommandList->GetVisibleLineCount(), 0, std::max(bar->GetMaxValue(), 0)), 1);
}

void CMultiDialogGui::OnClickSigMovil(gui::CComponent*)
{
    // The last step may be shorter than a page: with four visible lines, a maximum of 5 and the
    // bar at 4, the sum 8 is cut to 5, and the last page repeats some cards.
    if (gui::CScrollBar* bar = m_pCommandList ? m_pCommandList->GetScrollBar() : nullptr)
        bar->SetValue(
            std::clamp(bar->GetValue() + m_pCommandList->GetVisibleLineCount(), 0, std::max(bar->GetMaxValue(), 0)), 1);
}

void CMultiDialogGui::OnClickCerrarMovil(gui::CComponent*)
{
    // Closing goes through the exit card when the list has one, so it takes the same path as
    // choosing exit. Close is called directly only without that card.
    if (auto* exit =
            m_pCommandList ? dynamic_cast<CCommandNode*>(m_pCommandList->FindNode(CCommandNode::kExit)) : nullptr) {
        exit->OnClickCommand(nullptr);
        return;
    }
    Close(1);
}

void CMultiDialogGui::OnMovilMove(int, int)
{
    // The reported coordinates are ignored; the helper works from the anchor that CrearMovil
    // stored.
    GuiAnchorMove(m_pMain, m_iAnchorX, m_iAnchorY, m_iMoving);
}
