// An image that cannot be loaded still shows as a rectangle of its colour.
#include "VyrClient/Client/Main/dialogs/VyrGuiTouch.h"

#include "VyrClient/Client/Main/dialogs/CQelPLGuiManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

// Builds touch widgets whose pictures may be missing. GuiTextura turns a file name and a colour
// into a surface of the asked size, and the button and panel builders pass their looks through it.
// Every widget starts at (0, 0), to be placed afterwards; for panels GuiPanelRect does this, and
// GuiArteCubrir can then crop the picture. The builders and GuiTextura use the GUI manager without
// a check, so its instance must exist before any of them is called.
gui::CSurface GuiTextura(const char* file, unsigned char r, unsigned char g, unsigned char b, unsigned char a,
                         int width, int height)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    gui::CSurface surface;
    if (surfaces && file)
        surface = surfaces->CreateSurface(file);
    // This reference stays bound to the surface's member, so it still points at the right data
    // after the surface is replaced by a fresh one below.
    PlaneSnapShot& shot = surface.m_BaseShot;
    // A loaded image keeps its own colours; only a missing one shows the flat colour.
    if (!surface.m_pTexture || shot.rtRect.GetWidth() <= 0) {
        // Starting from a new surface drops whatever a failed load left behind, before the flat
        // colour is written.
        surface = gui::CSurface();
        shot.uRed = r;
        shot.uGreen = g;
        shot.uBlue = b;
        shot.uAlpha = a;
    }
    // Set after the fallback, which would otherwise reset it, and before the copy below, so that
    // both shots carry the requested size and not the image's own.
    shot.rtRect = CRectangle(0, 0, width, height);
    surface.m_DrawShot = shot;
    return surface;
}

void GuiPanelRect(gui::CPanel* panel, int x, int y, int width, int height)
{
    if (!panel)
        return;
    // The rectangle wants edges, not a size: x 10 with width 200 gives a right edge of 210.
    panel->SetPosition(CRectangle(x, y, x + width, y + height));
    if (std::list<gui::CSurface>* list = panel->GetSurface())
        for (gui::CSurface& s : *list) {
            // The images are measured from the panel's own corner, so they begin at (0, 0)
            // wherever the panel stands. Every surface in the list is stretched to the full panel.
            s.m_BaseShot.rtRect = CRectangle(0, 0, width, height);
            s.m_DrawShot.rtRect = s.m_BaseShot.rtRect;
        }
    // Comes last, when the position and the image rectangles already agree on the new size.
    panel->ResizeSurface();
}

// Works by narrowing the texture coordinates, not by resizing the image. Returns false and changes
// nothing when there is no panel, no surface or a size that is not positive, which also rules out
// a division by zero.
bool GuiArteCubrir(gui::CPanel* panel, int imageW, int imageH, int width, int height)
{
    std::list<gui::CSurface>* list = panel ? panel->GetSurface() : nullptr;
    if (!list || list->empty() || imageW <= 0 || imageH <= 0 || width <= 0 || height <= 0)
        return false;
    const float e = static_cast<float>(imageW) / static_cast<float>(imageH);
    const float f = static_cast<float>(width) / static_cast<float>(height);
    // Only the direction in which the image is relatively too long is cut. A 1024 x 512 image on a
    // 400 x 400 area has e = 2 and f = 1, so su = 0.5 and sv = 1: the width shows from 0.25 to
    // 0.75 and the height in full.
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

std::string GuiArteAlAzar(const char* prefix)
{
    // A string_view must not be built from a null pointer, so a null prefix is replaced first.
    const std::string_view start = prefix ? prefix : "";
    std::vector<std::string> names;
    std::error_code error;
    // The error code keeps a missing or unreadable folder from throwing. The loop simply ends, and
    // the names gathered so far are used.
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
    // The empty case has returned already, so the remainder is never taken by zero.
    return names[static_cast<std::size_t>(std::rand()) % names.size()];
}

// The label leaves here disabled and without text; the caller sets its text and position.
gui::CStaticBox* GuiTouchLabel(gui::CComponent* parent, int width, int height, int size, unsigned int style)
{
    auto* label = new gui::CStaticBox(CRectangle(0, 0, width, height), parent,
                                      CQelPLGuiManager::GetInstance()->GetSurfaceManager(), style, 0);
    char face[] = "Default";
    label->CreateFontStd(face, size, 0);
    label->Enable(false);
    return label;
}

// Each of the four button states gets its own look, all made at the button's full size. The
// caption is separate: GuiTouchButtonText adds it.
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

// The caption is white in every state but the disabled one, whose colour the caller chooses.
// pressedY shifts the text only while the button is down, so that it seems to move with the press.
void GuiTouchButtonText(gui::CButton* button, const wchar_t* text, int size, unsigned int disabled, int pressedY)
{
    char face[] = "Default";
    button->SetTextFont(face, size, 0);
    button->SetText(text);
    button->SetTextUpColor(0xFFFFFF);
    button->SetTextDownColor(0xFFFFFF);
    button->SetTextFocusColor(0xFFFFFF);
    button->SetTextDisableColor(disabled);
    button->SetTextDownCoordDiff(0, pressedY);
}

gui::CPanel* GuiTouchPanel(gui::CComponent* parent, const SGuiTouchLook& look, int width, int height)
{
    auto* panel =
        new gui::CPanel(CRectangle(0, 0, width, height), parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(),
                        GuiTextura(look.file, look.r, look.g, look.b, look.a, width, height));
    panel->Enable(false);
    return panel;
}

// Derives all four states from two images and one colour: pressed halves the colour, disabled is a
// fixed grey, focus is lighter. For (200, 100, 40), pressed is (100, 50, 20) and focus is (255,
// 160, 100).
gui::CButton* MovilW::NuevoBoton(gui::CComponent* parent, int w, int h, const wchar_t* text, int fontSize,
                                 const char* imageUp, const char* imageDown, unsigned char r, unsigned char g,
                                 unsigned char b)
{
    // The sum is an int, so it can be capped before it is narrowed: 230 + 60 stops at 255, where a
    // plain cast of 290 would wrap to 34.
    const auto lighter = [](unsigned char c) { return static_cast<unsigned char>(std::min(255, c + 60)); };
    auto* button =
        new gui::CButton(CRectangle(0, 0, w, h), parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    button->AddSurfaceUp(GuiTextura(imageUp, r, g, b, 235, w, h));
    button->AddSurfaceDown(GuiTextura(imageDown, r / 2, g / 2, b / 2, 240, w, h));
    // Disabled borrows the pressed image and focus the normal one, so two files are enough for
    // four states.
    button->AddSurfaceDisabled(GuiTextura(imageDown, 90, 90, 90, 240, w, h));
    button->AddSurfaceFocus(GuiTextura(imageUp, lighter(r), lighter(g), lighter(b), 235, w, h));
    GuiTouchButtonText(button, text, fontSize, 0x969696);
    return button;
}
