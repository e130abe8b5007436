/*
 * Queues short notices and shows the front one as a banner that can be tapped. Encolar adds a
 * notice and, if the queue was empty, has MostrarActual fill the labels and restart the time.
 * Update, registered with the GUI manager, decides whether the banner may be seen, places it and
 * counts the time down. Both a tap and the end of the time lead to ShowNext, which drops the front
 * notice and brings in the next. The front of m_deqNotices is always the notice in the labels, so
 * the two must change together.
 */
#include "VyrClient/Client/Main/ui/touch/CMovilAvisoGui.h"

#include <algorithm>

#include <SDL3/SDL_log.h>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/hud/notify/CActionNotifyGui.h"
#include "VyrClient/Client/Main/ui/touch/MobileHud.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"

namespace cmovilaviso_detail {
constexpr int kTargetGauge = 16;
// Colours hold blue in the high byte and red in the low one: 0x32AAFF is red 255, green 170, blue
// 50. Written the usual way round, the orange would come out blue.
constexpr unsigned int kOrange = 0x32AAFF, kWhite = 0xFFFFFF, kGray = 0xC8B8B4; // (180, 184, 200)

// The notices placed by their own rates near the top of the screen; for the
// public notice only its line, which shows while the window stays.
struct STopNotice {
    const char* window;
    const char* component;
};
constexpr STopNotice kTopNotices[] = {
    {"TerritoryNotifyGui", nullptr}, {"PublicNotifyGui", "stbPublic"}, {"CautionNotifyGui", nullptr}};

// The comparisons are strict, so rectangles that only share an edge do not cross: one ending at
// 228 and one starting at 228 are apart.
bool Cross(const CRectangle& a, const CRectangle& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

gui::CStaticBox* Caja(gui::CComponent* parent, int x, int y, int w, int h, unsigned int style, int size,
                      unsigned int color, bool shadow)
{
    gui::CStaticBox* box = GuiTouchLabel(parent, w, h, size, style);
    box->SetPosition(x, y);
    box->SetTextColor(color, 0);
    if (shadow) {
        box->SetEffectMode(2, 0);
        box->SetEffectColor(0, 0);
    }
    return box;
}
} // namespace cmovilaviso_detail

void MovilAviso_Mostrar(const wchar_t* title, const wchar_t* text, eMovilAvisoAccion accion)
{
    if (CMovilAvisoGui* toast = CMovilAvisoGui::Instancia())
        toast->Encolar(title, text, accion);
}

CMovilAvisoGui::CMovilAvisoGui() : CTouchWindow("MovilAvisoGui") {}

CMovilAvisoGui::~CMovilAvisoGui()
{
    m_slotClick = gui::CSlot();
    m_deqNotices.clear();
}

bool CMovilAvisoGui::Create()
{
    if (!CreateRoot(32817))
        return false;
    Crear();
    Show(false);
    // Registered last, since Update works on the root and labels made above. m_bUpdating remembers
    // it, so Destroy unregisters only what was registered, also after a Create that failed early.
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    m_bUpdating = true;
    return true;
}

void CMovilAvisoGui::Crear()
{
    using namespace cmovilaviso_detail;
    const int W = Vyr_ClientWidth(), H = Vyr_ClientHeight();
    // Sizes are drawn for a screen 720 high: 1080 gives a scale of 1.5, and an unknown height of 0
    // falls back to 1. The helper n cuts fractions off.
    const float s = H > 0 ? static_cast<float>(H) / 720.0f : 1.0f;
    const auto n = [s](float v) { return static_cast<int>(v * s); };
    m_fEscala = s;
    // Keeps 40 pixels of the screen free: 1280 x 720 gives min(1240, 560) = 560, a width of 500
    // gives at most 460.
    m_nWidth = std::min(W - 40, n(560));
    m_nHeight = n(110);
    m_pRoot->SetPosition(CRectangle(0, 0, m_nWidth, m_nHeight));
    m_pButton = MovilW::NuevoBoton(m_pRoot, m_nWidth, m_nHeight, L"", 150, "qirna_sel_boton2.png",
                                   "qirna_sel_boton2_abajo.png", 30, 36, 56);
    m_slotClick = m_pButton->SigClicked().Connect(this, &CMovilAvisoGui::OnClick);
    const int barra = n(6) <= 3 ? 3 : n(6);
    m_pAccent = GuiTouchPanel(m_pRoot, {nullptr, 255, 140, 20, 235}, barra, m_nHeight);
    // At scale 1 the text starts at x 22 and is 560 - 32 - 6 = 522 wide. The title row starts at
    // 9, the body lines at 41 and 67, and the last ends at 93, inside the height of 110.
    const int x = n(6) + n(16), w = m_nWidth - 2 * n(16) - n(6);
    const int y0 = static_cast<int>(16.0f * s * 0.6f), y1 = y0 + n(32);
    m_pTitle = Caja(m_pRoot, x, y0, w, n(32), 0x04, std::max(110, n(190)), kOrange, true);
    m_pHint = Caja(m_pRoot, x, y0 + n(4), w, n(32), 0x10, std::max(110, n(130)), kGray, false);
    m_pHint->SetText(L"Toca para abrir");
    m_pLine1 = Caja(m_pRoot, x, y1, w, n(26), 0x04, std::max(110, n(160)), kWhite, true);
    m_pLine2 = Caja(m_pRoot, x, y1 + n(26), w, n(26), 0x04, std::max(110, n(160)), kWhite, true);
}

void CMovilAvisoGui::Destroy()
{
    if (m_bUpdating) {
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
        m_bUpdating = false;
    }
    // The click connection is given up while its button still exists; the pointers are nulled
    // after the widgets go, which MostrarActual checks through m_pTitle.
    m_slotClick = gui::CSlot();
    DestroyComponents();
    m_pButton = nullptr;
    m_pAccent = nullptr;
    m_pTitle = m_pLine1 = m_pLine2 = m_pHint = nullptr;
    CQelPLGui::Destroy();
}

void CMovilAvisoGui::Encolar(const wchar_t* title, const wchar_t* text, eMovilAvisoAccion accion)
{
    SAviso toast{title ? title : L"", text ? text : L"", accion};
    if (toast.titulo.empty() && toast.texto.empty())
        return;
    // The notice on screen counts too, as it stays in the queue while shown. The action is not
    // compared, so the same words with another action are still a repeat.
    const bool repeated = std::any_of(m_deqNotices.begin(), m_deqNotices.end(), [&toast](const SAviso& a) {
        return a.titulo == toast.titulo && a.texto == toast.texto;
    });
    if (repeated)
        return;
    // A full queue gives up its newest waiting notice, not the one on screen.
    if (m_deqNotices.size() >= kMaxNotices)
        m_deqNotices.pop_back();
    // Read before the push, after which the queue is never empty. Only a first notice is shown at
    // once; later ones must not restart the time of the one on screen.
    const bool wasEmpty = m_deqNotices.empty();
    m_deqNotices.push_back(std::move(toast));
    if (wasEmpty)
        MostrarActual();
}

// Runs of blanks and line breaks between the lines are dropped, so "A", two breaks and "B" give
// the lines "A" and "B". Each cut leaves pos on the blank it stopped at, and skipBlanks then steps
// over it.
void CMovilAvisoGui::SplitText(const std::wstring& texto, std::wstring& line1, std::wstring& line2)
{
    using cmovilaviso_detail::IsBlank;
    std::size_t pos = 0;
    const std::size_t n = texto.size();
    const auto skipBlanks = [&] {
        while (pos < n && IsBlank(texto[pos]))
            ++pos;
    };
    const auto linea = [&] {
        const std::size_t inicio = pos;
        std::size_t fin = texto.find_first_of(L"\r\n", inicio);
        if (fin == std::wstring::npos)
            fin = n;
        if (fin - inicio > kLineLength) {
            // The search may land on the character just past the limit, so a word ending exactly
            // at 46 stays whole. It can also run back into the earlier line, hence the test
            // against inicio; with no usable space the word is cut at 46.
            const std::size_t space = texto.rfind(L' ', inicio + kLineLength);
            fin = space != std::wstring::npos && space > inicio ? space : inicio + kLineLength;
        }
        pos = fin;
        return texto.substr(inicio, fin - inicio);
    };
    skipBlanks();
    line1 = linea();
    skipBlanks();
    line2 = linea();
    skipBlanks();
    // Blanks were skipped first, so trailing spaces alone add no dots. A second line of 44 or more
    // is cut to 43, and the three dots bring it to 46 again; these numbers must follow
    // kLineLength.
    if (pos < n) {
        if (line2.size() >= 44)
            line2.resize(43);
        line2 += L"...";
    }
}

void CMovilAvisoGui::MostrarActual()
{
    if (m_deqNotices.empty() || !m_pTitle)
        return;
    const SAviso& toast = m_deqNotices.front();
    // Scripted runs wait for a banner by this line.
    SDL_Log("VYR mobile notice: %zu letters", toast.titulo.size());
    m_pTitle->SetText(toast.titulo.c_str());
    std::wstring line1, line2;
    SplitText(toast.texto, line1, line2);
    m_pLine1->SetText(line1.c_str());
    m_pLine2->SetText(line2.c_str());
    // Departure [toast-hint-steps-aside]: the hint stands at the title row's right end: a title that runs into it
    // shows whole, and the hint steps aside (the whole banner still opens on a tap).
    const int room = m_pTitle->GetWidth() - m_pHint->GetFitWidthToString() - static_cast<int>(12.0f * m_fEscala);
    // With a title box of 522 at scale 1 and a hint of 120, the room is 522 - 120 - 12 = 390: a
    // title of 390 keeps the hint, one of 391 hides it.
    m_pHint->Show(toast.accion != TOAST_ACTION_NONE && m_pTitle->GetFitWidthToString() <= room);
    m_fLeft = kSeconds;
    // The raise is put off to the first Update in which the banner is visible, as a notice can be
    // queued while it has to stay hidden.
    m_bRaise = true;
}

// Needs a queue that is not empty: OnClick checks this, and Update gets here only while the banner
// is visible.
void CMovilAvisoGui::ShowNext()
{
    m_deqNotices.pop_front();
    if (!m_deqNotices.empty()) {
        MostrarActual();
        return;
    }
    Show(false);
    SDL_Log("VYR mobile notice: none");
}

void CMovilAvisoGui::Update(float fElapsed)
{
    CQelPLGui::Update(fElapsed);
    // Departure [toast-waits-under-notices]: the banner also waits, hidden and its time standing still, while a
    // notice of the upper screen (territory, public, caution) lies across its place, where the design asks only
    // for the HUD: drawn over such a notice, one of the two could not be read.
    const bool visible = !m_deqNotices.empty() && MobileHud_Visible() && !Covered();
    if (visible != IsShow()) {
        Show(visible);
        // Scripted runs look at a banner once it is drawn, not when it was raised.
        if (visible)
            SDL_Log("VYR mobile notice: shown");
    }
    if (!visible)
        return;
    Colocar();
    if (m_bRaise) {
        m_bRaise = false;
        m_pRoot->Raise();
    }
    // Time past the end is not carried over: MostrarActual sets the full five seconds again for
    // the next notice.
    m_fLeft -= fElapsed;
    if (m_fLeft <= 0.0f)
        ShowNext();
}

void CMovilAvisoGui::Colocar()
{
    int x = 0, y = 0;
    Place(x, y);
    const CRectangle at = m_pRoot->GetPosition();
    if (at.left != x || at.top != y)
        m_pRoot->SetPosition(x, y);
}

bool CMovilAvisoGui::Covered() const
{
    using namespace cmovilaviso_detail;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    if (!m_pRoot || !guis)
        return false;
    // Uses the place the banner would take, not where the root stands: Colocar does not run while
    // the banner is hidden, so the root's position may be old.
    int x = 0, y = 0;
    Place(x, y);
    const CRectangle banner(x, y, x + m_nWidth, y + m_nHeight);
    for (const STopNotice& toast : kTopNotices) {
        CQelPLGui* window = guis->FindPLGui(toast.window);
        if (!window || !window->IsShow())
            continue;
        if (!toast.component) {
            if (Cross(banner, window->GetPosition()))
                return true;
            continue;
        }
        const gui::CComponent* linea = window->GetComponent(toast.component);
        if (linea && linea->IsVisibleTruly() && Cross(banner, linea->GetScreenRect()))
            return true;
    }
    return false;
}

// At scale 1 the banner starts at 118. A target gauge ending at 150 moves it to 156; one ending at
// 300 would give 306, not under a third of 720, and is ignored. An action notice reaching below
// the result pushes it down once more.
void CMovilAvisoGui::Place(int& x, int& y) const
{
    using namespace cmovilaviso_detail;
    const float s = m_fEscala;
    y = static_cast<int>(118.0f * s);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (CQelPLGui* gauge = dialogs ? dialogs->GetDialog(kTargetGauge) : nullptr; gauge && gauge->IsShow()) {
        const int c = gauge->GetPosition().bottom + static_cast<int>(6.0f * s);
        if (c > y && c < Vyr_ClientHeight() / 3)
            y = c;
    }
    if (const int edge = CActionNotifyGui::MovilBordeInferior(); edge > y)
        y = edge + static_cast<int>(6.0f * s);
    x = (Vyr_ClientWidth() - m_nWidth) / 2;
}

void CMovilAvisoGui::OnClick(gui::CComponent*)
{
    if (m_deqNotices.empty())
        return;
    // Copied before ShowNext, which removes the notice it is read from.
    const eMovilAvisoAccion accion = m_deqNotices.front().accion;
    ShowNext();
    if (accion == TOAST_ACTION_SKILLS)
        MovilVentanas_Alternar(EGameTouchWindow::Skills);
}
