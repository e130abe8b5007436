/*
 * Makes the widgets of an item grid, places them and fills them from items. A window creates each
 * cell's button, icon and count once, sets them with PlaceCell, and calls ShowCell again whenever
 * the items change. FitPages comes before ShowPager, which takes its page and page count as they
 * are.
 */
#include "VyrClient/Client/Main/ui/framework/TouchGrid.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <string>

#include "VyrClient/Client/Main/ui/framework/TouchItems.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"

namespace touch_grid {

gui::CButton* NewCell(gui::CComponent* root, bool captioned)
{
    const SGuiTouchLook look{"qirna_inv_celda.png", 30, 36, 58, 215};
    gui::CButton* cell = GuiTouchButton(root, kCell, kCell, look, look, look, look);
    if (captioned)
        GuiTouchButtonText(cell, L"", 150, 0xFFFFFF, 0);
    return cell;
}

gui::CPanel* NewIcon(gui::CComponent* root)
{
    gui::CPanel* icon = GuiTouchPanel(root, {nullptr, 255, 255, 255, 255}, kIcon, kIcon);
    icon->Show(false);
    return icon;
}

gui::CStaticBox* NewCount(gui::CComponent* root)
{
    return GuiTouchText(root, 78, 26, 150, 0xFFFFFF, 0x10);
}

gui::CPanel* NewMark(gui::CComponent* root)
{
    gui::CPanel* mark = GuiTouchPanel(root, {"qirna_inv_celda_on.png", 255, 150, 30, 110}, kCell, kCell);
    mark->Show(false);
    return mark;
}

// The icon is centred: (88 - 72) / 2 leaves 8 on each side. The count starts at y + 60, over the
// lower part of the icon, which ends at y + 80.
void PlaceCell(gui::CButton* cell, gui::CPanel* icon, gui::CStaticBox* count, int x, int y)
{
    cell->SetPosition(x, y);
    GuiPanelRect(icon, x + 8, y + 8, kIcon, kIcon);
    count->SetPosition(x + 2, y + 60);
}

void ShowCell(gui::CButton* cell, gui::CPanel* icon, gui::CStaticBox* count, const CQelSobItem* item, bool shown)
{
    cell->Show(shown);
    gui::CTexture* texture = touch_items::Icon(item);
    // Without a texture the panel keeps its former image, which does no harm because the panel is
    // hidden just below.
    if (texture)
        touch_items::SetIcon(icon, texture, kIcon, kIcon);
    icon->Show(shown && texture != nullptr);
    const CQelSobItemAttr* a = touch_items::Attributes(item);
    // A stack of one shows no number. `a` is tested before its count is read, since an item may
    // lack item attributes.
    const bool counted = shown && item && item->IsStackable() && a && a->m_byStackCount >= 2;
    if (counted)
        count->SetText(static_cast<unsigned int>(a->m_byStackCount));
    count->Show(counted);
}

// Rounds up: 25 items at 12 a page give (25 + 11) / 12 = 3 pages, and a page of 5 is pulled back
// to 2. No items still give one page, so the clamp's range is never empty. `perPage` must be above
// zero.
void FitPages(int count, int perPage, int& page, int& pages)
{
    pages = count > 0 ? (count + perPage - 1) / perPage : 1;
    page = std::clamp(page, 0, pages - 1);
}

void ShowPager(gui::CStaticBox* text, gui::CButton* prev, gui::CButton* next, int page, int pages, bool clickOnly)
{
    wchar_t line[48];
    // `page` counts from 0 and the text from 1: page 0 of 3 reads "1 / 3", with only the next
    // arrow active.
    std::swprintf(line, std::size(line), L"%d / %d", page + 1, pages);
    text->SetText(line);
    const bool shown = pages > 1;
    text->Show(shown);
    prev->Show(shown);
    next->Show(shown);
    if (clickOnly) {
        MovilW::Clickable(prev, page > 0);
        MovilW::Clickable(next, page < pages - 1);
    } else {
        prev->Enable(page > 0);
        next->Enable(page < pages - 1);
    }
}

// Nothing here hides the icon or the quantity, so a caller hides both before showing another item,
// or the last one's would remain.
void ShowChosen(gui::CStaticBox* name1, gui::CStaticBox* name2, gui::CPanel* bigIcon, gui::CStaticBox* quantity,
                const CQelSobItem* item)
{
    const CQelSobItemAttr* a = touch_items::Attributes(item);
    std::wstring line1, line2;
    MovilW::PartirNombre(MovilW::NombreItem(a), line1, line2, 15);
    name1->SetText(line1.c_str());
    name2->SetText(line2.c_str());
    if (gui::CTexture* icon = touch_items::Icon(item)) {
        touch_items::SetIcon(bigIcon, icon, 96, 96);
        bigIcon->Show(true);
    }
    // The quantity is shown from one up, unlike the count in a cell, which starts at two.
    if (item && item->IsStackable() && a && a->m_byStackCount != 0) {
        wchar_t text[48];
        std::swprintf(text, std::size(text), L"Cantidad: %d", int(a->m_byStackCount));
        quantity->SetText(text);
        quantity->Show(true);
    }
}

} // namespace touch_grid
