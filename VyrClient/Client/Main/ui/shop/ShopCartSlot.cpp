/*
 * Builds the widgets of one cart line and fills them from an item record. Make creates them once;
 * ShowLine then trades the previous icon texture for the new item's, so a line holds one texture
 * at most. ReleaseTexture gives that texture back and leaves the widgets alone.
 */
#include "VyrClient/Client/Main/ui/shop/ShopCartSlot.h"

#include <string>

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"

void ShopCartSlot::Make(gui::CComponent* parent, const Sizes& sizes)
{
    pCell = ShopTouchParts::Flat(parent, {"qirna_inv_celda.png", 30, 36, 58, 215}, sizes.cell, sizes.cell);
    pIcon = ShopTouchParts::Flat(parent, {nullptr, 255, 255, 255, 255}, sizes.icon, sizes.icon);
    pIcon->Show(false);
    pCount = ShopTouchParts::Label(parent, sizes.countW, sizes.countH, sizes.countFont, ShopTouchParts::kWhite,
                                   ShopTouchParts::kRight);
    pUp = MovilW::NuevoBoton(parent, sizes.arrowW, sizes.arrowH, L"+", sizes.arrowFont, "qirna_crear_flecha.png",
                             "qirna_crear_flecha_abajo.png", 50, 56, 72);
    pDown = MovilW::NuevoBoton(parent, sizes.arrowW, sizes.arrowH, L"-", sizes.arrowFont, "qirna_crear_flecha.png",
                               "qirna_crear_flecha_abajo.png", 50, 56, 72);
}

void ShopCartSlot::ReleaseTexture()
{
    if (pTexture)
        Logic_DeleteTexture(pTexture);
    pTexture = nullptr;
}

void ShopCartSlot::ShowLine(const sITEM_TBLDAT* item, bool filled, std::uint8_t stack, int side)
{
    ReleaseTexture();
    // The panel's surface still points at the texture just deleted, so it goes before the icon can
    // be drawn again.
    if (pIcon)
        pIcon->ClearSurface();
    if (filled && pIcon) {
        // The item is read only when the line is filled, so an empty line may pass null.
        pTexture = Logic_CreateTexture(item->szIcon_Name, TEXTTYPE_ICON);
        if (pTexture) {
            gui::CSurface surface = GuiColor(255, 255, 255, 255, side, side);
            surface.m_pTexture = pTexture;
            pIcon->AddSurface(surface);
        }
    }
    // A filled line whose texture could not be made hides its icon but keeps its count and arrows.
    MovilW::ShowIf(pIcon, filled && pTexture);
    MovilW::SetText(pCount, filled && stack > 1 ? std::to_wstring(stack) : L"");
    MovilW::Clickable(pUp, filled);
    MovilW::Clickable(pDown, filled);
}
