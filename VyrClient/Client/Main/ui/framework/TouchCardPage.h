// What the touch faces of the cash shop and the mix recipe list do alike: the
// touch widgets start hidden beside the desktop ones, the cards go a page at
// a time, and the cards' icon textures are given back when the page changes.
#pragma once
#include <span>
#include <utility>
#include <vector>

#include "gui/core/CSurface.h"

namespace gui {
class CButton;
class CComponent;
class CDialog;
class CPanel;
class CTexture;
} // namespace gui

namespace touch_cards {

// Hides a touch widget, noting in `shown` the ones its layout shows.
template <class Widget>
Widget* Keep(std::vector<gui::CComponent*>& shown, Widget* widget, bool visible)
{
    if (visible)
        shown.push_back(widget);
    widget->Show(false);
    return widget;
}

// Keep bound to a touch face's list of widgets its layout shows.
struct SKeeper {
    std::vector<gui::CComponent*>& shown;
    template <class Widget>
    Widget* operator()(Widget* widget, bool visible) const
    {
        return Keep(shown, widget, visible);
    }
};

// The desktop face as the touch face last found it: its widgets, each with
// whether it was shown, and its backdrop's surfaces.
struct SDesktopFace {
    std::vector<std::pair<gui::CComponent*, bool>> shown;
    std::vector<gui::CSurface> surfaces;
};

// Notes the desktop face's widgets, before the touch face adds its own; the
// window's main dialog, or null (and nothing noted) where it has none.
gui::CDialog* NoteDesktop(gui::CComponent* main, SDesktopFace& desktop);
// The desktop widgets and backdrop put away, noted as they stood, and the
// touch widgets shown.
void ShowTouchFace(gui::CDialog& main, SDesktopFace& desktop, std::span<gui::CComponent* const> touch);
// Every widget hidden, then the desktop backdrop and widgets back as noted.
void ShowDesktopFace(gui::CDialog& main, const SDesktopFace& desktop);

// The card whose button was pressed, or -1.
int CardOf(std::span<gui::CButton* const> buttons, const gui::CComponent* pressed);

// One page back or on; false, and the page as it was, at either end.
bool PageBack(int& page);
bool PageOn(int& page, int pages);

// Each card's icon texture deleted and its panel back to a hidden white
// square of `side`.
void ReleaseIcons(std::span<gui::CPanel* const> icons, std::span<gui::CTexture*> textures, int side);

} // namespace touch_cards
