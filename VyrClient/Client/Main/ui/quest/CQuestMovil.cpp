// The panel follows the client's virtual screen: up to 1280 x 720 less its
// margins, never below 700 x 480.
#include "VyrClient/Client/Main/ui/quest/CQuestMovil.h"

#include <algorithm>
#include <initializer_list>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"

namespace cquestmovil_detail {

// Builds a touch panel inside an existing dialog and lays it out for the screen and the rewards at
// hand. Crear comes first, as it makes the widgets the other methods fill. Disponer then decides
// which of the eight slots are shown and where their cards lie. PonerNombres, AjustarCantidades
// and PintarFondo read those flags and rectangles, so they need a layout that matches the rewards
// they are given. Slots 0 to 3 hold the selectable rewards and 4 to 7 the basic ones throughout.
constexpr unsigned int kWhite = 0xEEE6E6, kBlue = 0x32AAFF, kAmount = 0x78DCFF;
// A step of 118 leaves 8 pixels between cards 110 wide, and a row step of 144 leaves 12 below
// cards 132 high. Four cards take 3 * 118 + 110 = 464 pixels, which fits the 472 of the reward
// column.
constexpr int kCardStep = 118, kCardWidth = 110, kCardHeight = 132, kRowStep = 144;
constexpr int kScroll = 90;

// Turns a corner and a size into the corner pair CRectangle takes. Null is accepted because the
// tabs and the second page exist for proposals alone.
void Place(gui::CComponent* c, int x, int y, int width, int height)
{
    if (c)
        c->SetPosition(CRectangle(x, y, x + width, y + height));
}

// A component that is being hidden keeps its old rectangle.
void ShowAt(gui::CComponent* c, bool show, int x, int y, int width, int height)
{
    if (!c)
        return;
    c->Show(show);
    if (show)
        Place(c, x, y, width, height);
}

void Show(gui::CComponent* c, bool show)
{
    if (c)
        c->Show(show);
}

} // namespace cquestmovil_detail

// The four connections call back into this object, so their slots are emptied here. The widgets
// are not deleted: Crear handed each of them to the root as its parent.
CQuestMovil::~CQuestMovil()
{
    m_slotUp = gui::CSlot();
    m_slotDown = gui::CSlot();
    m_slotTabHist = gui::CSlot();
    m_slotTabObj = gui::CSlot();
}

// The box starts with a placeholder rectangle and gets its real one in Disponer. It is left
// disabled because it only displays text.
gui::CStaticBox* CQuestMovil::Caja(gui::CComponent* parent, int fontSize, unsigned int colour, unsigned int style)
{
    auto* box = new gui::CStaticBox(CRectangle(0, 0, 100, 30), parent,
                                    CQelPLGuiManager::GetInstance()->GetSurfaceManager(), style, 0);
    char face[] = "Default";
    box->CreateFontStd(face, fontSize, 0);
    box->SetTextColor(colour, 0);
    box->Enable(false);
    return box;
}

gui::CButton* CQuestMovil::Boton(gui::CComponent* parent, const wchar_t* text, const char* normal, const char* pressed,
                                 int width, int height, int fontSize, int r, int g, int b, bool accent)
{
    // Each channel is cut to its low byte, so a sum above 255 wraps round: green 230 + 30 would
    // become 4.
    const auto byte = [](int v) { return static_cast<unsigned char>(v & 0xFF); };
    // The other looks derive from the base colour. For 255, 140, 20 the second is halved to 127,
    // 70, 10 and the third is 255, 170, 40. Red is set to 255 once above 200, because 255 + 20
    // would wrap to 19.
    auto* button = GuiTouchButton(
        parent, width, height, {normal, byte(r), byte(g), byte(b), 235},
        {pressed, byte(r / 2), byte(g / 2), byte(b / 2), 240},
        {normal, r > 200 ? static_cast<unsigned char>(255) : byte(r + 20), byte(g + 30), byte(b + 20), 235},
        {pressed, 60, 60, 60, 240});
    GuiTouchButtonText(button, text, fontSize, accent ? 0x5AC8FF : 0x969696);
    return button;
}

// Each call makes a new set of widgets under the root, so it is meant to run once per panel.
// Positions are left to Disponer.
void CQuestMovil::Crear(gui::CComponent* root, bool proposal, const wchar_t* mainCaption, const wchar_t* secondCaption)
{
    using namespace cquestmovil_detail;
    m_bProposal = proposal;
    // A dialog's own frame surfaces are emptied, since PintarFondo draws the background in their
    // place.
    if (auto* dialog = dynamic_cast<gui::CDialog*>(root))
        if (std::list<gui::CSurface>* frame = dialog->GetSurface())
            frame->clear();
    // This has to run before the first Caja call: the new widgets become children of the same root
    // and would be hidden with the old ones.
    for (gui::CComponent* child : root->GetChildren())
        child->Show(false);
    // The sizes of the panel and of the text background are provisional, as Disponer sets both
    // again. The card frames keep the size given here.
    m_surPanel.SetSurface(GuiTextura("qirna_panel_ancho.png", 20, 24, 40, 235, 900, 696));
    m_surText.SetSurface(GuiColor(0, 0, 0, 120, 1, 1));
    m_surSlot.SetSurface(GuiTextura("qirna_ranura.png", 60, 64, 90, 220, kCardFrame, kCardFrame));
    m_surSlotOn.SetSurface(GuiTextura("qirna_ranura_on.png", 255, 170, 50, 255, kCardFrame, kCardFrame));

    m_pTitle = Caja(root, 150, 0xC8B8B4, 0x28);
    m_pQuest = Caja(root, 220, kBlue, 0x24);
    m_pGrade = Caja(root, 150, kWhite, 0x24);
    m_pBasic = Caja(root, 160, kBlue, 0x24);
    m_pSelection = Caja(root, 160, kBlue, 0x24);
    m_pExpText = Caja(root, 150, kWhite, 0x24);
    m_pExpAmount = Caja(root, 170, kAmount, 0x24);
    m_pMoneyText = Caja(root, 150, kWhite, 0x24);
    m_pMoneyAmount = Caja(root, 170, kAmount, 0x24);
    m_pCountText = Caja(root, 150, kWhite, 0x24);
    m_pCountText->Show(false);
    m_pCount = Caja(root, 160, kAmount, 0x30);
    // Names stay hidden until PonerNombres has a reward to write in them.
    for (gui::CStaticBox*& name : m_apName) {
        name = Caja(root, 150, kWhite, 0x28);
        name->Show(false);
    }
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    const auto page = [&]() {
        auto* html = new gui::CHtmlBox(CRectangle(0, 0, 100, 100), root, surfaces, 16);
        html->SetLineSpace(10);
        return html;
    };
    m_pConversation = page();
    // Without a proposal m_pObjective and both tabs stay null, which the helpers and ShowTab allow
    // for.
    if (proposal) {
        m_pObjective = page();
        m_pObjective->Show(false);
    }
    m_pUp =
        Boton(root, L"^", "qirna_boton_redondo.png", "qirna_boton_redondo_abajo.png", 72, 72, 200, 255, 140, 20, false);
    m_pDown =
        Boton(root, L"v", "qirna_boton_redondo.png", "qirna_boton_redondo_abajo.png", 72, 72, 200, 255, 140, 20, false);
    m_slotUp = m_pUp->SigClicked().Connect(this, &CQuestMovil::OnArriba);
    m_slotDown = m_pDown->SigClicked().Connect(this, &CQuestMovil::OnAbajo);
    if (proposal) {
        // The temporary string from DisplayText lives until the whole call has returned, so its
        // c_str() is valid inside Boton.
        m_pTabHist = Boton(root, DisplayText("DST_QUEST_TEXT_CONVERSATION").c_str(), "qirna_pestana.png",
                           "qirna_pestana_on.png", 240, 56, 160, 50, 56, 72, true);
        m_pTabObj = Boton(root, DisplayText("DST_QUEST_TEXT_AIM").c_str(), "qirna_pestana.png", "qirna_pestana_on.png",
                          240, 56, 160, 50, 56, 72, true);
        m_slotTabHist = m_pTabHist->SigClicked().Connect(this, &CQuestMovil::OnTabHist);
        m_slotTabObj = m_pTabObj->SigClicked().Connect(this, &CQuestMovil::OnTabObj);
    }
    m_pMainButton =
        Boton(root, mainCaption, "qirna_crear_sig.png", "qirna_crear_sig_abajo.png", 240, 64, 170, 255, 140, 20, false);
    m_pSecond = Boton(root, secondCaption, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 200, 56, 170, 50, 56,
                       72, false);
    ShowTab(m_iTab);
}

// For a proposal, tab 0 shows the conversation and tab 1 the aim, and the button of the open tab
// is disabled so that it cannot be pressed again. Without tabs the conversation is shown whatever
// the number.
void CQuestMovil::ShowTab(int tab)
{
    using cquestmovil_detail::Show;
    m_iTab = tab;
    if (!m_bProposal) {
        Show(m_pConversation, true);
        return;
    }
    Show(m_pConversation, tab == 0);
    Show(m_pObjective, tab == 1);
    if (m_pTabHist)
        m_pTabHist->Enable(tab != 0);
    if (m_pTabObj)
        m_pTabObj->Enable(tab != 1);
}

// Both arrays must hold four entries. Positions are relative to the panel, and PintarFondo adds
// the screen offset. Names of filled slots are placed but not shown here, so PonerNombres should
// follow.
void CQuestMovil::Disponer(const sREWARD_INFO* selectable, const sREWARD_INFO* basic, unsigned int exp,
                           unsigned int money, bool countWanted)
{
    using namespace cquestmovil_detail;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // Without the global object a screen of 1024 x 768 is assumed.
    const int W = global ? global->m_iClientWidth : 1024, H = global ? global->m_iClientHeight : 768;
    // A 1280 x 720 screen gives a panel of 1240 x 696. The limits below meet the subtraction
    // exactly: width 740 gives 700 by itself and 739 would give 699, just as height 504 gives 480
    // and 503 would give 479.
    m_iAncho = std::min(W, 1280) - 40;
    m_iAlto = std::min(H, 720) - 24;
    if (W <= 739)
        m_iAncho = 700;
    if (H <= 503)
        m_iAlto = 480;

    // A reward type of -1 marks an empty slot. Experience, money or one filled slot is enough to
    // open the reward column.
    bool rewards = exp != 0 || money != 0;
    for (int k = 0; k < 4; ++k) {
        m_abShown[k] = selectable[k].eRewardType != -1;
        m_abShown[4 + k] = basic[k].eRewardType != -1;
    }
    rewards = rewards || std::find(m_abShown.begin(), m_abShown.end(), true) != m_abShown.end();

    // The tabs fill 134 to 190, so a proposal's text starts at 198. The 100 pixels kept below the
    // text hold the two bottom buttons. On a panel of 1240 x 696 a proposal with rewards gets a
    // text area of 608 x 398, and 1104 x 398 without them.
    m_iTextTop = m_bProposal ? 198 : 134;
    m_iTextHeight = m_iAlto - m_iTextTop - 100;
    m_iTextWidth = m_iAncho - (rewards ? 632 : 136);
    m_surText.SetSize(m_iTextWidth, m_iTextHeight);
    for (gui::CComponent* page : std::initializer_list<gui::CComponent*>{m_pConversation, m_pObjective})
        Place(page, 42, m_iTextTop + 10, m_iTextWidth - 28, m_iTextHeight - 20);
    if (m_bProposal) {
        Place(m_pTabHist, 28, 134, 240, 56);
        Place(m_pTabObj, 280, 134, 240, 56);
    }

    Place(m_pTitle, 0, 14, m_iAncho, 30);
    Place(m_pQuest, 28, 46, m_iAncho - 56, 46);
    Place(m_pGrade, 28, 94, m_iAncho - 56, 30);
    // The text background starts at 28, so an offset of 36 puts the scroll buttons 8 pixels to its
    // right. With a width of 608 they span 644 to 716, clear of the reward column at 740.
    Place(m_pUp, m_iTextWidth + 36, m_iTextTop, 72, 72);
    Place(m_pDown, m_iTextWidth + 36, m_iTextTop + m_iTextHeight - 72, 72, 72);
    Place(m_pMainButton, m_iAncho - 268, m_iAlto - 88, 240, 64);
    Place(m_pSecond, m_iAncho - 492, m_iAlto - 84, 200, 56);

    // The column is 472 wide and ends 28 from the right edge. Without rewards x does not matter,
    // because nothing is shown there.
    const int x = rewards ? m_iAncho - 500 : m_iAncho - 28;
    // From here y moves down only past what is shown, so absent rewards leave no gap. With
    // experience and money it reaches 206, the basic cards then start at 240 and the selection
    // heading at 384.
    int y = 134;
    ShowAt(m_pExpText, exp != 0, x, y, 190, 30);
    ShowAt(m_pExpAmount, exp != 0, x + 190, y, 282, 30);
    if (exp != 0)
        y = 170;
    ShowAt(m_pMoneyText, money != 0, x, y, 190, 30);
    ShowAt(m_pMoneyAmount, money != 0, x + 190, y, 282, 30);
    if (money != 0)
        y += 36;

    const bool anyBasic = m_abShown[4] || m_abShown[5] || m_abShown[6] || m_abShown[7];
    ShowAt(m_pBasic, anyBasic, x, y, 472, 30);
    if (anyBasic)
        y = ColocarFila(4, x, y + 34);
    const bool anySelect = m_abShown[0] || m_abShown[1] || m_abShown[2] || m_abShown[3];
    // The heading is narrower than the basic one so that it ends where the count box begins, at
    // 158 from the right edge.
    ShowAt(m_pSelection, anySelect, x, y, 342, 30);
    ShowAt(m_pCount, anySelect && countWanted, m_iAncho - 158, y, 130, 30);
    if (anySelect)
        ColocarFila(0, x, y + 34);

    for (int slot = 0; slot < kSlots; ++slot)
        if (!m_abShown[slot])
            Show(m_apName[slot], false);
    m_surPanel.SetSize(m_iAncho, m_iAlto);
    // A new layout goes back to the conversation page, whatever tab was open before.
    ShowTab(0);
}

int CQuestMovil::ColocarFila(int first, int x, int y)
{
    using namespace cquestmovil_detail;
    int k = 0;
    for (int slot = first; slot < first + 4; ++slot) {
        if (!m_abShown[slot])
            continue;
        // k counts shown cards alone, so they close up: with only slots 4 and 6 filled, slot 6
        // lies at x + 118. A skipped slot keeps its former rectangle, which is why readers check
        // m_abShown too.
        const int left = x + kCardStep * k++;
        m_artRewardSlot[slot] = CRectangle(left, y, left + kCardWidth, y + kCardHeight);
        // The name starts 4 pixels below the 84 pixel frame and takes the remaining 44 of the
        // card.
        Place(m_apName[slot], left, y + 88, kCardWidth, 44);
    }
    return y + kRowStep;
}

std::wstring CQuestMovil::NombreRecompensa(const sREWARD_INFO& reward)
{
    const wchar_t* name = nullptr;
    switch (reward.eRewardType) {
    case 0: name = Logic_GetItemName(reward.uiIdx); break;
    case 1: return Logic_GetQuestItemName(reward.uiIdx);
    case 3:
    case 6: name = Logic_GetSkillName(reward.uiIdx); break;
    default: break;
    }
    // A null name becomes empty text, since a wstring must not be built from a null pointer.
    // Reward types without a case end here too.
    return name ? name : L"";
}

// Takes eight entries in slot order, selectable first. A name needs both the flag from Disponer
// and a filled entry. The box must already be placed, as AjustarNombre measures against its width.
void CQuestMovil::PonerNombres(const sREWARD_INFO* slots)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        gui::CStaticBox* box = m_apName[slot];
        if (!box)
            continue;
        const bool shown = m_abShown[slot] && slots[slot].eRewardType != -1;
        box->Show(shown);
        if (shown)
            AjustarNombre(box, NombreRecompensa(slots[slot]));
    }
}

// Measures by writing each attempt into the box, so the box is left with the last attempt and the
// caller must set the final text. "abcdef" is tried whole, then as "abcde...", down to "a...". If
// even that is too wide, "a" is returned without dots.
std::wstring CQuestMovil::Recortar(gui::CStaticBox* box, const std::wstring& text, int width)
{
    const auto fits = [&](const std::wstring& t) {
        box->SetText(t.c_str());
        return box->GetFitWidthToString() <= width;
    };
    if (fits(text))
        return text;
    std::wstring stem = text;
    while (stem.size() > 1) {
        stem.pop_back();
        if (fits(stem + L"..."))
            return stem + L"...";
    }
    return stem;
}

void CQuestMovil::AjustarNombre(gui::CStaticBox* box, const std::wstring& text)
{
    if (!box)
        return;
    const int width = box->GetWidth();
    box->SetText(text.c_str());
    if (box->GetFitWidthToString() <= width)
        return;
    const int length = static_cast<int>(text.size()), middle = length / 2;
    int cut = -1;
    // Searches outwards from the middle for the nearest space, the left one winning a tie. In
    // "Long Sword of Dawn" the middle is 9 and the space at 10 is found, giving "Long Sword" and
    // "of Dawn".
    for (int t = 0; middle - t >= 0 && cut < 0; ++t) {
        if (text[middle - t] == L' ')
            cut = middle - t;
        else if (middle + t < length && text[middle + t] == L' ')
            cut = middle + t;
    }
    // A cut at a space drops that space. Without one the text is split at the middle and loses
    // nothing: "abcde" becomes "ab" and "cde".
    const std::wstring first = cut >= 0 ? text.substr(0, cut) : text.substr(0, middle);
    const std::wstring second = cut >= 0 ? text.substr(cut + 1) : text.substr(middle);
    const std::wstring lines = Recortar(box, first, width) + L"\n" + Recortar(box, second, width);
    box->SetText(lines.c_str());
}

// Moves number boxes owned by the window onto the cards, so the rectangles from Disponer must be
// current. Null entries are skipped, and visibility is left as it was.
void CQuestMovil::AjustarCantidades(gui::CStaticBox* const* numbers, const sREWARD_INFO* slots)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        gui::CStaticBox* number = numbers[slot];
        if (!number)
            continue;
        const CRectangle& card = m_artRewardSlot[slot];
        char face[] = "Default";
        number->CreateFontStd(face, 150, 0);
        number->SetTextStyle(0x90, 0);
        // On a card 110 wide the number starts 23 from the left, and it covers 48 to 74 from the
        // top, inside the 84 pixel frame.
        const int left = card.left + (card.GetWidth() - 64) / 2, top = card.top + 48;
        number->SetPosition(CRectangle(left, top, left + 60, top + 26));
        number->SetText(slots[slot].uiValue);
    }
}

// Only the corner of the screen rectangle is used, as the sizes come from Disponer. The panel is
// drawn first because the text background and the frames lie on top of it.
void CQuestMovil::PintarFondo(const CRectangle& screen, const sREWARD_INFO* slots)
{
    m_surPanel.SetPosition(screen.left, screen.top);
    m_surPanel.Render();
    m_surText.SetPosition(screen.left + 28, screen.top + m_iTextTop);
    m_surText.Render();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!m_abShown[slot] || slots[slot].eRewardType == -1)
            continue;
        const CRectangle& card = m_artRewardSlot[slot];
        // A frame of 84 is centred on a card of 110, so it starts 13 pixels in.
        m_surSlot.SetPosition(screen.left + card.left + (card.GetWidth() - kCardFrame) / 2, screen.top + card.top);
        m_surSlot.Render();
    }
}

gui::CHtmlBox* CQuestMovil::Page() const
{
    return m_bProposal && m_iTab == 1 ? m_pObjective : m_pConversation;
}

void CQuestMovil::OnArriba(gui::CComponent*)
{
    gui::CHtmlBox* page = Page();
    gui::CScrollBar* bar = page ? page->GetScrollBar() : nullptr;
    if (!bar)
        return;
    // The comparison comes before the subtraction so that the value cannot go below zero: 60
    // becomes 0, and 200 becomes 110.
    const int value =
        bar->GetValue() <= cquestmovil_detail::kScroll ? 0 : bar->GetValue() - cquestmovil_detail::kScroll;
    bar->SetValue(std::min(value, bar->GetMaxValue()), 1);
}

void CQuestMovil::OnAbajo(gui::CComponent*)
{
    gui::CHtmlBox* page = Page();
    gui::CScrollBar* bar = page ? page->GetScrollBar() : nullptr;
    if (!bar)
        return;
    // The step stops at the end of the page: with a maximum of 100, a value of 50 moves to 100 and
    // not to 140.
    bar->SetValue(std::min(bar->GetValue() + cquestmovil_detail::kScroll, bar->GetMaxValue()), 1);
}

void CQuestMovil::OnTabHist(gui::CComponent*)
{
    ShowTab(0);
}

void CQuestMovil::OnTabObj(gui::CComponent*)
{
    ShowTab(1);
}
