// The touch layouts' image and panel helpers: an image or its flat colour, and
// a panel placed with its images stretched to the new size.
#pragma once

#include "gui/core/CSurface.h"

#include <string>

namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui

gui::CSurface GuiTextura(const char* file, unsigned char r, unsigned char g, unsigned char b, unsigned char a,
                         int width, int height);
void GuiPanelRect(gui::CPanel* panel, int x, int y, int width, int height);
// Crops the panel's first image so that it covers width x height, centred, its proportions kept.
bool GuiArteCubrir(gui::CPanel* panel, int imageW, int imageH, int width, int height);
// One file name of "mods/texture/gui" beginning with the prefix, by rand(); empty when none.
std::string GuiArteAlAzar(const char* prefix);

// An image file and the colour that stands for it when it is missing.
struct SGuiTouchLook {
    const char* file;
    unsigned char r, g, b, a;
};

// Built at (0, 0); the layouts place them.
gui::CStaticBox* GuiTouchLabel(gui::CComponent* parent, int width, int height, int size, unsigned int style = 0x04);
gui::CButton* GuiTouchButton(gui::CComponent* parent, int width, int height, const SGuiTouchLook& up,
                             const SGuiTouchLook& down, const SGuiTouchLook& off, const SGuiTouchLook& focus);
void GuiTouchButtonText(gui::CButton* button, const wchar_t* text, int size, unsigned int disabled, int pressedY = 2);
gui::CPanel* GuiTouchPanel(gui::CComponent* parent, const SGuiTouchLook& look, int width, int height);

namespace MovilW {
// A touch button of w x h at (0, 0) under the parent; the colours show only where an image is missing.
gui::CButton* NuevoBoton(gui::CComponent* parent, int w, int h, const wchar_t* text, int fontSize, const char* imageUp,
                         const char* imageDown, unsigned char r, unsigned char g, unsigned char b);
} // namespace MovilW
