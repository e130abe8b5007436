// An image that cannot be loaded still shows as a rectangle of its colour.
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/widgets/CInputBox.h"
#include "shared/tables/ItemTable.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/LineBreak.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTextureManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <unordered_set>
#include <vector>

// Builds the controls of the touch windows and fits their images and captions to a given size.
// Surfaces come from GuiTextura, which falls back to the plain rectangle made here; the label,
// button, panel and input builders create their control under a parent and return it for the
// caller to place. Button captions pass through GuiTouchButtonText, which shares its test for cut
// words with GuiTouchFitText. The GUI manager must exist before GuiTextura or a builder is called,
// because they take the surface manager from it.
gui::CSurface GuiColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a, int width, int height)
{
    gui::CSurface surface;
    PlaneSnapShot& shot = surface.m_BaseShot;
    shot.uRed = r;
    shot.uGreen = g;
    shot.uBlue = b;
    shot.uAlpha = a;
    shot.rtRect = CRectangle(0, 0, width, height);
    surface.m_DrawShot = shot;
    return surface;
}

gui::CSurface GuiTextura(const char* file, unsigned char r, unsigned char g, unsigned char b, unsigned char a,
                         int width, int height)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    gui::CSurface surface;
    if (surfaces && file)
        surface = surfaces->CreateSurface(file);
    // A texture whose rectangle has no width counts as missing too, so the caller gets a visible
    // rectangle in either case.
    if (!surface.m_pTexture || surface.m_BaseShot.rtRect.GetWidth() <= 0)
        return GuiColor(r, g, b, a, width, height);
    // The touch windows never hand their images back: each image is kept once for the whole run, shared by
    // every window that shows it, rather than lost with each window.
    static auto* const kept = new std::unordered_set<gui::CTexture*>; // outlives the windows' last paint at exit
    // The insertion succeeds only the first time a texture is seen, so ten windows showing one
    // image make one extra CreateTexture call, not ten. `file` cannot be null here, as the texture
    // was created from it.
    if (kept->insert(surface.m_pTexture).second)
        gui::g_TextureMgr.CreateTexture(file);
    // A loaded image is shown as it stands: the colour only fills in for a missing one.
    PlaneSnapShot& shot = surface.m_BaseShot;
    // Replaces the image's own size with the requested one, so the picture is stretched to the
    // control; GuiArteCubrir is the way to crop it instead.
    shot.rtRect = CRectangle(0, 0, width, height);
    surface.m_DrawShot = shot;
    return surface;
}

void GuiPanelRect(gui::CPanel* panel, int x, int y, int width, int height)
{
    if (!panel)
        return;
    panel->SetPosition(CRectangle(x, y, x + width, y + height));
    // Only the first surface is the panel's fill; the others keep their own rectangles.
    if (std::list<gui::CSurface>* list = panel->GetSurface(); list && !list->empty())
        list->front().m_BaseShot.rtRect = CRectangle(0, 0, width, height);
    // Comes last, when both the panel's position and the base rectangle already hold the new size.
    panel->ResizeSurface();
}

// The anchor is the last accepted position. A small move updates it, while a jump that is too
// large on either axis puts the panel back on it.
void GuiAnchorMove(gui::CComponent* panel, int& anchorX, int& anchorY, int& moving)
{
    constexpr int kMaxJump = 149;
    if (moving || !panel)
        return;
    const CRectangle at = panel->GetPosition();
    if (at.left == anchorX && at.top == anchorY)
        return;
    // With the anchor at 100, a move to 249 is accepted (149) and one to 250 is undone (150). One
    // axis over the limit restores both.
    if (std::abs(at.left - anchorX) > kMaxJump || std::abs(at.top - anchorY) > kMaxJump) {
        // Guards against re-entry: if SetPosition leads back into this function, the inner call
        // returns at once and leaves the anchor alone.
        moving = 1;
        panel->SetPosition(anchorX, anchorY);
        moving = 0;
        return;
    }
    anchorX = at.left;
    anchorY = at.top;
}

// Crops the image evenly on two sides so that it fills the area without distortion. It returns
// false and changes nothing when there is no surface or a size is not positive.
bool GuiArteCubrir(gui::CPanel* panel, int imageW, int imageH, int width, int height)
{
    std::list<gui::CSurface>* list = panel ? panel->GetSurface() : nullptr;
    if (!list || list->empty() || imageW <= 0 || imageH <= 0 || width <= 0 || height <= 0)
        return false;
    const float e = static_cast<float>(imageW) / static_cast<float>(imageH);
    const float f = static_cast<float>(width) / static_cast<float>(height);
    // A 200 x 100 image in a 100 x 100 area has e = 2 and f = 1, so su = 0.5 and the middle half
    // is shown, from u 0.25 to 0.75. A 100 x 200 image gives sv = 0.5 and loses its top and bottom
    // quarters.
    const float su = e > f ? f / e : 1.0f;
    const float sv = e > f ? 1.0f : e / f;
    for (PlaneSnapShot* shot : {&list->front().m_BaseShot, &list->front().m_DrawShot}) {
        shot->uvLeft = (1.0f - su) / 2.0f;
        shot->uvRight = (1.0f + su) / 2.0f;
        shot->uvTop = (1.0f - sv) / 2.0f;
        shot->uvBottom = (1.0f + sv) / 2.0f;
    }
    list->front().m_BaseShot.rtRect = CRectangle(0, 0, width, height);
    return true;
}

// Returns a bare file name, not a path. The result is empty when the folder cannot be read or
// nothing matches, and a null prefix matches every name.
std::string GuiArteAlAzar(const char* prefix)
{
    const std::string_view start = prefix ? prefix : "";
    std::vector<std::string> names;
    std::error_code error;
    // The error-code overloads keep a missing folder from throwing; the loop then simply does not
    // run.
    for (std::filesystem::directory_iterator it("mods/texture/gui", error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.starts_with(start))
            names.push_back(std::move(name));
    }
    if (names.empty())
        return {};
    // The folder's listing order is the file system's: sorted, the same rand() picks the same image.
    std::sort(names.begin(), names.end());
    // The list is not empty here, so the remainder is defined: with three names, a rand() of 7
    // picks index 1.
    return names[static_cast<std::size_t>(std::rand()) % names.size()];
}

gui::CStaticBox* GuiTouchLabel(gui::CComponent* parent, int width, int height, int size, unsigned int style)
{
    auto* label = new gui::CStaticBox(CRectangle(0, 0, width, height), parent,
                                      CQelPLGuiManager::GetInstance()->GetSurfaceManager(), style, 0);
    char face[] = "Default";
    label->CreateFontStd(face, size, 0);
    label->Enable(false);
    return label;
}

gui::CStaticBox* GuiTouchText(gui::CComponent* parent, int width, int height, int size, unsigned int color,
                              unsigned int style, const wchar_t* text)
{
    gui::CStaticBox* label = GuiTouchLabel(parent, width, height, size, style);
    label->SetTextColor(color, 0);
    if (text)
        label->SetText(text);
    return label;
}

// Takes one look per state, each surface made at the button's full size. The caption is set
// separately with GuiTouchButtonText.
gui::CButton* GuiTouchButton(gui::CComponent* parent, int width, int height, const SGuiTouchLook& up,
                             const SGuiTouchLook& down, const SGuiTouchLook& off, const SGuiTouchLook& focus)
{
    auto* button = new gui::CButton(CRectangle(0, 0, width, height), parent,
                                    CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    auto surface = [&](const SGuiTouchLook& l) { return GuiTextura(l.file, l.r, l.g, l.b, l.a, width, height); };
    button->AddSurfaceUp(surface(up));
    button->AddSurfaceDown(surface(down));
    button->AddSurfaceDisabled(surface(off));
    button->AddSurfaceFocus(surface(focus));
    return button;
}

namespace {
// Whether the caption's lines, as laid out, cut a word or end in "...".
bool CaptionCutsAWord(const gui::CStaticBox& caption)
{
    // The laid-out lines are followed through the full text, with `at` marking where the current
    // line starts in it.
    const std::wstring text = caption.GetText();
    const int length = static_cast<int>(text.size());
    int at = 0;
    for (int i = 0; i < caption.GetLineCount(); ++i) {
        const std::wstring line = caption.GetLine(i);
        // Dots that stand in the text itself are no cut: the comparison finds the same characters
        // at that place and the line passes.
        if (line.ends_with(L"...") && text.compare(at, line.size(), line) != 0)
            return true;
        at += static_cast<int>(line.size());
        // There is no break to judge after the last line. Stopping at the end of the text also
        // keeps `at` valid for the accesses below and for the next comparison.
        if (i + 1 == caption.GetLineCount() || at >= length)
            break;
        // A wrap at a space is harmless, and the spaces are skipped to reach the next line: for
        // "Abrir bolsa" split in two, `at` goes from 5 to 6.
        if (gui::IsBreakSpace(text[at])) {
            while (at < length && gui::IsBreakSpace(text[at]))
                ++at;
        } else if (!gui::CanBreakBefore(text.c_str(), at, length)) {
            return true;
        }
    }
    return false;
}
} // namespace

// Font and text are both set again at each size, because the test reads the lines as laid out. A
// size of 260 tries 250, 240 and so on down to 180, since 170 is below the limit of 173.
void GuiTouchButtonText(gui::CButton* button, const wchar_t* text, int size, unsigned int disabled, int pressedY)
{
    char face[] = "Default";
    button->SetTextFont(face, size, 0);
    button->SetText(text);
    // Departure [touch-text-shrinks-to-fit]: a caption with a word wider than its button ("Clasificación") is
    // set smaller, down to two thirds of its size, where the design keeps the font it is given: at that size
    // the word is cut inside or ends in "...".
    for (int smaller = size - 10;
         smaller >= size * 2 / 3 && button->GetTextComponent() && CaptionCutsAWord(*button->GetTextComponent());
         smaller -= 10) {
        button->SetTextFont(face, smaller, 0);
        button->SetText(text);
    }
    button->SetTextUpColor(0xFFFFFF);
    button->SetTextDownColor(0xFFFFFF);
    button->SetTextFocusColor(0xFFFFFF);
    button->SetTextDisableColor(disabled);
    button->SetTextDownCoordDiff(0, pressedY);
}

// Departure [touch-text-shrinks-to-fit]: a line that would wrap or run past its box is set smaller, down to half.
void GuiTouchFitLine(gui::CStaticBox* label, const wchar_t* text, int size)
{
    if (!label)
        return;
    char face[] = "Default";
    // The full size is always tried first. From 200 the last try is 100, and that size stays even
    // if the line still does not fit.
    for (int at = size;; at -= 10) {
        label->CreateFontStd(face, at, 0);
        label->SetText(text ? text : L"");
        if (at - 10 < size / 2 || (label->GetLineCount() <= 1 && label->GetFitWidthToString() <= label->GetWidth()))
            return;
    }
}

void GuiTouchFitText(gui::CStaticBox* label, const wchar_t* text, int size)
{
    if (!label)
        return;
    char face[] = "Default";
    // Departure [touch-text-shrinks-to-fit]: as a caption, smaller rather than cut, down to two thirds of its size.
    for (int at = size;; at -= 10) {
        label->CreateFontStd(face, at, 0);
        label->SetText(text ? text : L"");
        // The limit is tested before the next step is taken: from 200 the limit is 133, so the
        // text stops at 140.
        if (at - 10 < size * 2 / 3 || !CaptionCutsAWord(*label))
            return;
    }
}

// Unlike GuiPanelRect, which resizes only the first surface, this gives every surface of all four
// states the new size.
void GuiButtonRect(gui::CButton* button, int x, int y, int width, int height)
{
    if (!button)
        return;
    button->SetPosition(CRectangle(x, y, x + width, y + height));
    for (std::list<gui::CSurface>* list :
         {button->GetSurfaceUp(), button->GetSurfaceDown(), button->GetSurfaceFocus(), button->GetSurfaceDisable()})
        if (list)
            for (gui::CSurface& s : *list) {
                s.m_BaseShot.rtRect = CRectangle(0, 0, width, height);
                s.m_DrawShot.rtRect = s.m_BaseShot.rtRect;
            }
    button->ResizeSurfaceUp();
    button->ResizeSurfaceDown();
    button->ResizeSurfaceFocus();
    button->ResizeSurfaceDisable();
}

gui::CPanel* GuiTouchPanel(gui::CComponent* parent, const SGuiTouchLook& look, int width, int height)
{
    auto* panel =
        new gui::CPanel(CRectangle(0, 0, width, height), parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(),
                        GuiTextura(look.file, look.r, look.g, look.b, look.a, width, height));
    panel->Enable(false);
    return panel;
}

// The colours only show where an image is missing. The pressed state takes half of each channel,
// and the disabled state shares the pressed image over a fixed grey.
gui::CButton* MovilW::NuevoBoton(gui::CComponent* parent, int w, int h, const wchar_t* text, int fontSize,
                                 const char* imageUp, const char* imageDown, unsigned char r, unsigned char g,
                                 unsigned char b)
{
    // The sum is made as an int and capped before it is narrowed: 220 + 60 gives 255, where an
    // uncapped 280 would wrap to 24.
    const auto lighter = [](unsigned char c) { return static_cast<unsigned char>(std::min(255, c + 60)); };
    auto* button =
        new gui::CButton(CRectangle(0, 0, w, h), parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    button->AddSurfaceUp(GuiTextura(imageUp, r, g, b, 235, w, h));
    button->AddSurfaceDown(GuiTextura(imageDown, r / 2, g / 2, b / 2, 240, w, h));
    button->AddSurfaceDisabled(GuiTextura(imageDown, 90, 90, 90, 240, w, h));
    button->AddSurfaceFocus(GuiTextura(imageUp, lighter(r), lighter(g), lighter(b), 235, w, h));
    GuiTouchButtonText(button, text, fontSize, 0x969696);
    return button;
}

gui::CButton* MovilW::RoundCloseButton(gui::CComponent* parent)
{
    return NuevoBoton(parent, 72, 72, L"X", 260, "qirna_boton_redondo.png", "qirna_boton_redondo_abajo.png", 160, 60,
                      40);
}

gui::CButton* MovilW::NuevoTab(gui::CComponent* parent, int w, int h, const wchar_t* text, int fontSize)
{
    auto* button =
        new gui::CButton(CRectangle(0, 0, w, h), parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    button->AddSurfaceUp(GuiTextura("qirna_pestana.png", 50, 56, 72, 235, w, h));
    button->AddSurfaceDown(GuiTextura("qirna_pestana_on.png", 80, 50, 10, 240, w, h));
    // A disabled tab wears the same image as a pressed one, with a brighter fallback colour, so it
    // reads as lit and not greyed out.
    button->AddSurfaceDisabled(GuiTextura("qirna_pestana_on.png", 255, 170, 50, 255, w, h));
    button->AddSurfaceFocus(GuiTextura("qirna_pestana.png", 70, 78, 100, 235, w, h));
    // Text colours hold red in the low byte: (255, 200, 90).
    GuiTouchButtonText(button, text, fontSize, 0x5AC8FF);
    return button;
}

gui::CInputBox* MovilW::NuevoInput(gui::CComponent* parent, int w, int h, int fontSize, int maxLength, bool multiLine)
{
    auto* input =
        new gui::CInputBox(CRectangle(0, 0, w, h), parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), 0);
    input->SetMultilineMode(multiLine ? 1 : 0);
    input->SetMaxLength(maxLength);
    char face[] = "Default";
    input->SetFont(face, fontSize);
    input->SetTextColor(0x1E1919); // (25, 25, 30)
    // The caret follows the font size in whole numbers: 240 gives 40.
    input->SetCaretSize(2, fontSize / 6);
    input->SetReadOnly(0);
    input->Enable(true);
    input->Clear();
    return input;
}

// Breaks a name at the last space that fits and shortens the second line. With a limit of 10,
// "Espada larga de fuego" becomes "Espada" and "larga de f...".
void MovilW::PartirNombre(const std::wstring& name, std::wstring& line1, std::wstring& line2, int maxChars)
{
    const std::size_t limit = maxChars > 0 ? static_cast<std::size_t>(maxChars) : 0;
    if (name.size() <= limit) {
        line1 = name;
        line2.clear();
        return;
    }
    std::size_t cut = limit;
    // The search includes the position just after the limit's last character, so a first word of
    // exactly `limit` characters stays whole.
    const std::size_t space = limit ? name.rfind(L' ', limit) : std::wstring::npos;
    // A space at index 0 is not used, as it would leave the first line empty; the name is then cut
    // at the limit.
    if (space != std::wstring::npos && space >= 1)
        cut = space;
    line1 = name.substr(0, cut);
    const std::size_t rest = name.find_first_not_of(L' ', cut);
    line2 = rest == std::wstring::npos ? std::wstring() : name.substr(rest);
    // Up to three characters over the limit are kept, since the dots would take the same room: 13
    // characters cut to 10 plus "..." are 13 again.
    if (line2.size() > limit + 3)
        line2 = line2.substr(0, limit) + L"...";
}

// A missing item or record gives the same text as an unidentified item, so the real name appears
// only once the item is identified.
std::wstring MovilW::NombreItem(const CQelSobItemAttr* itemAttr)
{
    const sITEM_TBLDAT* record = itemAttr ? itemAttr->GetItemTbl() : nullptr;
    if (!record || itemAttr->IsNeedToIdentify())
        return DisplayText("DST_MAILSYSTEM_NOT_IDENTIFICATION_ITEM");
    const wchar_t* name = Logic_GetItemName(record->tblidx);
    return name ? name : L"";
}

// Calls Show only on a real change, so it can be called repeatedly without repeating the work;
// null is ignored.
void MovilW::ShowIf(gui::CComponent* c, bool show)
{
    if (c && c->IsVisible() != show)
        c->Show(show);
}

// The current state is reduced to a bool first, so any nonzero value counts as enabled when
// compared with `on`.
void MovilW::Clickable(gui::CButton* b, bool on)
{
    if (b && (b->IsClickEnable() != 0) != on)
        b->ClickEnable(on);
}

void MovilW::SetText(gui::CStaticBox* label, const std::wstring& text)
{
    if (label)
        label->SetText(text.c_str());
}
