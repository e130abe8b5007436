// The touch layouts' image and panel helpers: an image or its flat colour, and
// a panel placed with its images stretched to the new size.
#pragma once

#include "gui/core/CSurface.h"

#include <string>

class CQelSobItemAttr;
namespace gui {
class CButton;
class CComponent;
class CInputBox;
class CPanel;
class CStaticBox;
} // namespace gui

// A flat block of the colour, (0, 0, width, height), without texture.
gui::CSurface GuiColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a, int width, int height);
gui::CSurface GuiTextura(const char* file, unsigned char r, unsigned char g, unsigned char b, unsigned char a,
                         int width, int height);
void GuiPanelRect(gui::CPanel* panel, int x, int y, int width, int height);
// A touch panel docked at its anchor, after it moved: a short move becomes the
// new anchor, a jump of more than 149 pixels goes back to it.
void GuiAnchorMove(gui::CComponent* panel, int& anchorX, int& anchorY, int& moving);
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
// The same in a text colour, with its text when given.
gui::CStaticBox* GuiTouchText(gui::CComponent* parent, int width, int height, int size, unsigned int color,
                              unsigned int style, const wchar_t* text = nullptr);
gui::CButton* GuiTouchButton(gui::CComponent* parent, int width, int height, const SGuiTouchLook& up,
                             const SGuiTouchLook& down, const SGuiTouchLook& off, const SGuiTouchLook& focus);
void GuiTouchButtonText(gui::CButton* button, const wchar_t* text, int size, unsigned int disabled, int pressedY = 2);
// The label's text in its font at `size`, or smaller down to two thirds where
// that would cut a word or end it in "...".
void GuiTouchFitText(gui::CStaticBox* label, const wchar_t* text, int size);
// The label's text on one line within its box, in its font at `size` or smaller down to half: a title
// or caption beside others, which must neither wrap nor run into them.
void GuiTouchFitLine(gui::CStaticBox* label, const wchar_t* text, int size);
// A button placed with its four looks stretched to the new size.
void GuiButtonRect(gui::CButton* button, int x, int y, int width, int height);
gui::CPanel* GuiTouchPanel(gui::CComponent* parent, const SGuiTouchLook& look, int width, int height);

namespace MovilW {
// A touch button of w x h at (0, 0) under the parent; the colours show only where an image is missing.
gui::CButton* NuevoBoton(gui::CComponent* parent, int w, int h, const wchar_t* text, int fontSize, const char* imageUp,
                         const char* imageDown, unsigned char r, unsigned char g, unsigned char b);
// The round "X" button of 72 x 72 that closes a touch window, tinted red.
gui::CButton* RoundCloseButton(gui::CComponent* parent);
// A tab of a row: the selected one is shown by disabling it (its "on" art, light-orange text).
gui::CButton* NuevoTab(gui::CComponent* parent, int w, int h, const wchar_t* text, int fontSize);
gui::CInputBox* NuevoInput(gui::CComponent* parent, int w, int h, int fontSize, int maxLength, bool multiLine);
// A name over two lines of about maxChars: cut at the last space that fits, the
// second line shortened with "..." when it is much longer.
void PartirNombre(const std::wstring& name, std::wstring& line1, std::wstring& line2, int maxChars);
// The item's name, or "not identified" for an item that must be identified first or has no record.
std::wstring NombreItem(const CQelSobItemAttr* itemAttr);
// A touch layout refreshes every frame: each changes its widget only when it differs, and takes none.
void ShowIf(gui::CComponent* c, bool show);
void Clickable(gui::CButton* b, bool on);
void SetText(gui::CStaticBox* label, const std::wstring& text);
} // namespace MovilW
