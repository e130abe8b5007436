// The touch form of the help window: a scrolled column of category headers and
// topic cards that a tap opens, and a page scrolled by dragging.
#include "VyrClient/Client/Main/ui/hud/help/CHelpWindowGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/hud/help/CHelpWindowList.h"
#include "VyrClient/Client/Main/ui/hud/help/VyrHelpText.h"
#include "VyrClient/Client/Main/ui/framework/CGuiLineTreeNode.h"
#include "gui/core/CKey.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/HelpTable.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"

namespace chelpmovil_detail {
// With the gap a header takes 60 pixels of the list and a topic 72.
constexpr int kHeader = 52, kTopic = 64, kGap = 8;
constexpr int kTapSlop = 12;
// Blue sits in the high byte: 0x32AAFF is red 255, green 170, blue 50, the same orange that
// OnPaintMovil fills with.
constexpr unsigned int kOrange = 0x32AAFF, kWhite = 0xFFFFFF, kSubtitle = 0x82CDFF;

// Empties the dialog's own list of images, so that the old frame does not show along with the dark
// fill.
void ClearFrame(gui::CDialog* dialog)
{
    if (dialog)
        if (std::list<gui::CSurface>* frame = dialog->GetSurface())
            frame->clear();
}

void Fill(CSurfaceGui& fill, int left, int top, int right, int bottom, unsigned char r, unsigned char g,
          unsigned char b, unsigned char a)
{
    fill.SetRect(left, top, right, bottom);
    fill.SetColor(r, g, b, a);
    fill.Render();
}
} // namespace chelpmovil_detail

void CHelpWindowGui::CrearMovil()
{
    using namespace chelpmovil_detail;
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    ClearFrame(m_pMain);
    ClearFrame(m_pListDialog);
    ClearFrame(m_pContent);
    m_surFill.SetSurface(GuiColor(18, 22, 34, 245, 1, 1));
    m_vecSlots.push_back(m_pMain->SigPaint().Connect(this, &CHelpWindowGui::OnPaintMovil));
    // Hidden, but partly still in use: m_pHtml's scroll bar keeps the page position that
    // OnHtmlMove changes. The null test is for that bar; the others were checked in Create.
    for (gui::CComponent* hidden : std::initializer_list<gui::CComponent*>{
             m_pTitle, m_pListTopTitle, m_pHelpContents, m_pContentParent, m_pContentChild, m_pGoListText, m_pBtnGoList,
             m_pBtnClose, m_pHtml->GetScrollBar()})
        if (hidden)
            hidden->Show(false);
    m_pHtml->SetFontRatio(1.7f);
    // Departure [help-window-stays-full-screen]: a move from outside the touch layout, such as the regular dialogs'
    // row placing the window after it opens, puts it back where the layout has it.
    m_vecSlots.push_back(m_pMain->SigMove().Connect(this, &CHelpWindowGui::OnTouchMove));
    m_pMain->SetPriority(45000);

    // Lies over the list area to take the presses. Its alpha of 1 lets the cards painted for
    // m_pMain show through.
    m_pPanel = new gui::CPanel(CRectangle(0, 0, 100, 100), m_pMain, surfaces, GuiColor(0, 0, 0, 1, 100, 100));
    m_vecSlots.push_back(m_pPanel->SigMouseDown().Connect(this, &CHelpWindowGui::OnListaDown));
    m_vecSlots.push_back(m_pPanel->SigMouseUp().Connect(this, &CHelpWindowGui::OnListaUp));
    m_vecSlots.push_back(m_pPanel->SigMouseMove().Connect(this, &CHelpWindowGui::OnListaMove));
    for (gui::CStaticBox*& row : m_apRow) {
        row = GuiTouchLabel(m_pMain, 900, 40, 175, 0x44);
        row->SetTextColor(kWhite, 0);
        row->Show(false);
    }
    m_pTouchTitle = GuiTouchLabel(m_pMain, 600, 50, 250, 0x04);
    m_pTouchTitle->SetTextColor(kOrange, 0);
    m_pSubtitulo = GuiTouchLabel(m_pMain, 900, 34, 170, 0x04);
    m_pSubtitulo->SetTextColor(kSubtitle, 0);
    m_pClose = MovilW::NuevoBoton(m_pMain, 72, 72, L"X", 260, "qirna_boton_redondo.png",
                                  "qirna_boton_redondo_abajo.png", 160, 60, 40);
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CHelpWindowGui::OnClickedBtnClose));
    m_pShowAll = MovilW::NuevoBoton(m_pMain, 260, 64, L"Ver todos los temas", 160, "qirna_sel_boton2.png",
                                    "qirna_sel_boton2_abajo.png", 50, 56, 72);
    m_vecSlots.push_back(m_pShowAll->SigClicked().Connect(this, &CHelpWindowGui::OnClickedBtnGoList));
    m_vecSlots.push_back(m_pHtml->SigMouseDown().Connect(this, &CHelpWindowGui::OnHtmlDown));
    m_vecSlots.push_back(m_pHtml->SigMouseUp().Connect(this, &CHelpWindowGui::OnHtmlUp));
    m_vecSlots.push_back(m_pHtml->SigMouseMove().Connect(this, &CHelpWindowGui::OnHtmlMove));
}

void CHelpWindowGui::OnTouchMove(int, int)
{
    const CRectangle at = m_pMain->GetPosition();
    // ColocarMovil moves the window itself. The test ends that circle, because the position then
    // equals the margin.
    if (at.left != kMargin || at.top != kMargin)
        ColocarMovil();
}

void CHelpWindowGui::ClampScroll()
{
    const int panel = m_pPanel ? m_pPanel->GetHeight() : 0;
    // std::clamp needs an upper bound not below the lower one, which the inner max ensures: a list
    // of 300 in a panel of 500 gives 0, one of 1500 allows 0 to 1000.
    m_nScroll = std::clamp(m_nScroll, 0, std::max(0, m_nListHeight - panel));
}

void CHelpWindowGui::ColocarMovil()
{
    if (!m_pPanel)
        return;
    const int W = Vyr_ClientWidth(), H = Vyr_ClientHeight();
    m_pMain->SetPosition(CRectangle(kMargin, kMargin, W - kMargin, H - kMargin));
    m_pTouchTitle->SetPosition(28, 12);
    m_pSubtitulo->SetPosition(CRectangle(28, 62, W - 368, 96));
    m_pClose->SetPosition(W - 136, 12);
    m_pShowAll->SetPosition(W - 412, 16);
    m_pListDialog->SetPosition(CRectangle(24, 104, W - 72, H - 68));
    m_pContent->SetPosition(CRectangle(24, 104, W - 72, H - 68));
    // This call takes a width and height where the ones above take right and bottom edges, and
    // both name the same area: 24 + (W - 96) is W - 72.
    GuiPanelRect(m_pPanel, 24, 104, W - 96, H - 172);
    // Text is held to 1024 pixels and centred: a client width of 1280 leaves 1184, so left is 80.
    const int width = std::min(W - 96, 1024), left = (W - 96 - width) / 2;
    m_pHtml->SetPosition(CRectangle(left, 0, left + width, H - 172));
    ClampScroll();
    ColocarFilasMovil();
}

std::wstring CHelpWindowGui::TopicSubtitle(std::uint32_t tblidx) const
{
    const sHELP_TBLDAT* record = Vyr_HelpRecord(tblidx);
    if (!record)
        return {};
    return Vyr_HelpText(kHelpTextCategory, record->byCategory) + L"  \u00B7  " +
           Vyr_HelpText(kHelpTextCategory, record->dwHelp_Title);
}

void CHelpWindowGui::MostrarMovil()
{
    if (!m_pPanel)
        return;
    m_pListDialog->Show(false);
    m_pPanel->Show(m_eType == HELPWINDOW_LIST);
    m_pShowAll->Show(m_eType != HELPWINDOW_LIST);
    m_pTouchTitle->SetText(CDisplayStringManager::GetInstance()->GetString("DST_HELPWND_TITLE"));
    if (m_eType == HELPWINDOW_LIST) {
        m_pSubtitulo->SetText(L"Toca un tema para leerlo");
        ArmarListaMovil();
        return;
    }
    if (Vyr_HelpRecord(m_uiTopic))
        m_pSubtitulo->SetText(TopicSubtitle(m_uiTopic).c_str());
    // Off the list page this hides the row boxes, which belong to m_pMain and not to the panel, so
    // hiding the panel is not enough.
    ColocarFilasMovil();
}

void CHelpWindowGui::ArmarListaMovil()
{
    using namespace chelpmovil_detail;
    m_vecFilas.clear();
    // Grouped by category, the categories in the order they first appear.
    std::vector<std::pair<std::uint8_t, std::vector<const sHELP_TBLDAT*>>> groups;
    CTableContainer* tables = API_GetTableContainer();
    CTable* help = tables ? tables->GetTable(CTableContainer::TABLE_HELP) : nullptr;
    // The touch list takes its topics from the tree, so a topic added there by an event appears at
    // the next rebuild.
    const std::list<CGuiLineTreeNode*>* top =
        m_pList && m_pList->GetRootNode() ? &m_pList->GetRootNode()->GetChildren() : nullptr;
    // When table or tree is missing the loop starts from an empty iterator, and the repeated test
    // stops it before that iterator is compared.
    for (auto it = help && top ? help->Begin() : CTable::TABLEIT{}; help && top && it != help->End(); ++it) {
        const auto* record = static_cast<const sHELP_TBLDAT*>(it->second);
        const auto category = std::find_if(
            top->begin(), top->end(), [record](const CGuiLineTreeNode* n) { return n->GetID() == record->byCategory; });
        // Category nodes carry byCategory as ID and topic nodes the table index; a record without
        // both nodes is left out.
        if (category == top->end() || !(*category)->FindChildNode(static_cast<int>(record->tblidx)))
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [record](const auto& g) { return g.first == record->byCategory; });
        if (group == groups.end())
            group = groups.insert(groups.end(), {record->byCategory, {}});
        group->second.push_back(record);
    }
    int y = 0;
    for (const auto& [category, records] : groups) {
        // With two topics in the first category, its header is at 0, the topics at 60 and 132, and
        // the next header at 204.
        m_vecFilas.push_back({1, kNoTopic, Vyr_HelpText(kHelpTextCategory, category), y, kHeader});
        y += kHeader + kGap;
        for (const sHELP_TBLDAT* record : records) {
            m_vecFilas.push_back({0, record->tblidx, Vyr_HelpText(kHelpTextCategory, record->dwHelp_Title), y, kTopic});
            y += kTopic + kGap;
        }
    }
    m_nListHeight = y;
    ClampScroll();
    ColocarFilasMovil();
}

void CHelpWindowGui::ColocarFilasMovil()
{
    using namespace chelpmovil_detail;
    int used = 0;
    if (m_pPanel && m_eType == HELPWINDOW_LIST && IsShow()) {
        const CRectangle panel = m_pPanel->GetPosition();
        for (const SFilaAyuda& fila : m_vecFilas) {
            if (used >= kRows)
                break;
            const int top = panel.top + fila.top - m_nScroll;
            // The boxes hang on m_pMain and are not cut at the panel's edge, so a row shows its
            // text only when it fits whole. With the panel at 104, a row at 60 and scroll 70, the
            // top would be 94 and the text is left out, while the visible part of its card is
            // still painted.
            if (top < panel.top || top + fila.alto > panel.bottom)
                continue;
            gui::CStaticBox* box = m_apRow[used++];
            box->SetTextColor(fila.byHeader ? kOrange : kWhite, 0);
            box->SetText(fila.texto.c_str());
            box->SetPosition(CRectangle(panel.left + (fila.byHeader ? 8 : 28), top, panel.right - 24, top + fila.alto));
            box->Show(true);
        }
    }
    for (int i = used; i < kRows; ++i)
        if (m_apRow[i])
            m_apRow[i]->Show(false);
}

void CHelpWindowGui::OnPaintMovil()
{
    using namespace chelpmovil_detail;
    const CRectangle screen = m_pMain->GetScreenRect();
    Fill(m_surFill, screen.left, screen.top, screen.right, screen.bottom, 18, 22, 34, 245);
    if (m_eType != HELPWINDOW_LIST || !m_pPanel || !m_pPanel->IsVisible())
        return;
    const CRectangle panel = m_pPanel->GetScreenRect();
    // Cards may overlap the panel's edge, so drawing is cut to it. The mode is switched off at the
    // end, because the next paint fills the whole window with the same surface.
    m_surFill.SetClippingRect(panel);
    m_surFill.SetClippingMode(1);
    for (const SFilaAyuda& fila : m_vecFilas) {
        const int top = panel.top + fila.top - m_nScroll, bottom = top + fila.alto;
        if (bottom < panel.top || top > panel.bottom)
            continue;
        if (fila.byHeader)
            Fill(m_surFill, panel.left, bottom - 3, panel.right - 12, bottom - 1, 255, 170, 50, 255);
        else
            Fill(m_surFill, panel.left + 12, top, panel.right - 12, bottom, 40, 46, 66, 235);
    }
    const int h = panel.GetHeight(), total = m_nListHeight;
    if (total > h) {
        // Thumb and track keep the proportion of panel and list. With h 500 and total 1000 the
        // length is 250, and the largest scroll of 500 puts the thumb 250 down, flush with the
        // bottom. The test total > h also keeps the divisor above 0.
        const int length = h * h / total;
        const int thumb = panel.top + m_nScroll * (h - length) / (total - h);
        Fill(m_surFill, panel.right - 6, thumb, panel.right - 2, thumb + length, 255, 170, 50, 160);
    }
    m_surFill.SetClippingMode(0);
}

void CHelpWindowGui::OnListaDown(const CKey& key)
{
    m_bListPressed = true;
    m_bListDragged = false;
    m_nListPressY = static_cast<int>(key.m_fY);
    m_nListPressScroll = m_nScroll;
}

void CHelpWindowGui::OnListaMove(int, int, int nY)
{
    if (!m_bListPressed)
        return;
    if (!m_bListDragged && std::abs(nY - m_nListPressY) > chelpmovil_detail::kTapSlop)
        m_bListDragged = true;
    if (!m_bListDragged)
        return;
    // Measured from the press: pressed at 400 with scroll 100, a finger at 350 gives 150.
    m_nScroll = m_nListPressScroll + m_nListPressY - nY;
    ClampScroll();
    ColocarFilasMovil();
}

void CHelpWindowGui::OnListaUp(const CKey&)
{
    // Read before the flag is cleared; a release without a press on the panel is no tap.
    const bool tap = m_bListPressed && !m_bListDragged;
    m_bListPressed = false;
    if (!tap)
        return;
    // The press point decides, not the release. With scroll 50 a press at 100 gives 150, inside a
    // topic from 132 to 196; the gap from 196 to 204 matches nothing.
    const int at = m_nListPressY + m_nScroll;
    for (const SFilaAyuda& fila : m_vecFilas)
        if (!fila.byHeader && fila.top <= at && at < fila.top + fila.alto) {
            GoContent(fila.tblidx);
            return;
        }
}

void CHelpWindowGui::OnHtmlDown(const CKey& key)
{
    gui::CScrollBar* bar = m_pHtml->GetScrollBar();
    m_bHtmlPressed = true;
    m_nHtmlPulseY = static_cast<int>(key.m_fY);
    m_nHtmlPressValue = bar ? bar->GetValue() : 0;
}

void CHelpWindowGui::OnHtmlMove(int, int, int nY)
{
    gui::CScrollBar* bar = m_pHtml->GetScrollBar();
    if (!m_bHtmlPressed || !bar)
        return;
    // Dragging up raises the value, as in the list, and the bar's own range limits it.
    bar->SetValue(std::clamp(m_nHtmlPressValue + m_nHtmlPulseY - nY, 0, bar->GetMaxValue()), 1);
}

void CHelpWindowGui::OnHtmlUp(const CKey&)
{
    m_bHtmlPressed = false;
}
