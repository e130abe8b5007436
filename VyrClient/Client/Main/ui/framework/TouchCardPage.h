// What the touch faces of the cash shop and the mix recipe list do alike: the
// touch widgets start hidden beside the desktop ones, the cards go a page at
// a time, and the cards' icon textures are given back when the page changes.
#pragma once
#include <span>
#include <vector>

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

// The desktop face's widgets, before the touch face adds its own.
std::vector<gui::CComponent*> DesktopChildren(gui::CDialog& main);

// The card whose button was pressed, or -1.
int CardOf(std::span<gui::CButton* const> buttons, const gui::CComponent* pressed);

// One page back or on; false, and the page as it was, at either end.
bool PageBack(int& page);
bool PageOn(int& page, int pages);

// Each card's icon texture deleted and its panel back to a hidden white
// square of `side`.
void ReleaseIcons(std::span<gui::CPanel* const> icons, std::span<gui::CTexture*> textures, int side);

} // namespace touch_cards
