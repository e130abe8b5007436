// What the touch inventory, the touch warehouse and the touch item picker
// draw alike: cells of 88 x 88 with the item's icon and its stack count, the
// mark on the chosen one, the pages' line and arrows, and the chosen item's
// name, icon and quantity beside the grid.
#pragma once

namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui
class CQelSobItem;

namespace touch_grid {

constexpr int kCell = 88, kIcon = 72, kPitch = 96;

// A cell's button; `captioned` gives it the empty caption of the grids whose
// cells show text.
gui::CButton* NewCell(gui::CComponent* root, bool captioned);
// A cell's icon panel, hidden until an item fills it.
gui::CPanel* NewIcon(gui::CComponent* root);
// A cell's stack count.
gui::CStaticBox* NewCount(gui::CComponent* root);
// The mark drawn over the chosen cell, hidden.
gui::CPanel* NewMark(gui::CComponent* root);

// A cell with its top left corner at (x, y), its icon and count within it.
void PlaceCell(gui::CButton* cell, gui::CPanel* icon, gui::CStaticBox* count, int x, int y);

// A cell's button shown or not, with the item's icon on white and its count
// from two up.
void ShowCell(gui::CButton* cell, gui::CPanel* icon, gui::CStaticBox* count, const CQelSobItem* item, bool shown);

// The number of pages of `perPage` for `count` items, at least one, with
// `page` kept within them.
void FitPages(int count, int perPage, int& page, int& pages);

// "page / pages" and the arrows, shown only where there is more than one
// page; an arrow at its end is disabled, or with `clickOnly` only stops
// taking taps and is drawn as before.
void ShowPager(gui::CStaticBox* text, gui::CButton* prev, gui::CButton* next, int page, int pages,
               bool clickOnly = false);

// The chosen item's name on two lines, its large icon and its quantity;
// the icon and the quantity stay as they were (hidden) where it has none.
void ShowChosen(gui::CStaticBox* name1, gui::CStaticBox* name2, gui::CPanel* bigIcon, gui::CStaticBox* quantity,
                const CQelSobItem* item);

} // namespace touch_grid
