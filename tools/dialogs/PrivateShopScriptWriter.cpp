// The private shop's page: a shop tab with paging, the sale button and the
// money, and a note tab with the shop's name, its notice and the away mark;
// and the visitor's cart beside it.
#include "tools/dialogs/PrivateShopScriptWriter.h"

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

// Works in two halves: the shop's page and form are built and written before the cart's are begun.
// A failure in the first half returns at once with no cart, while one in the second leaves the
// shop's files in place.
bool PrivateShopScriptWriter::WritePrivateShop(const std::string& folder)
{
    constexpr const char* kPage = "PrivateShop.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 324, 476, 22, 30, 46, 240);
    // Of the plain surfaces here the form names just "srfBack", "srfSoldOut", "srfInputBack" and
    // "srfNoticeBack". A renamed or resized one among the others does not show up as a mismatch in
    // the form.
    surfaces.ColourSurface("srfBackGroundShopItem", 283, 48, 40, 52, 78);
    surfaces.ColourSurface("srfBackGroundMoney", 103, 20, 70, 60, 30);
    surfaces.ColourSurface("srfMoneyHighlight", 103, 20, 110, 94, 40);
    surfaces.ColourSurface("srfMoneyDisable", 103, 20, 50, 46, 36);
    surfaces.ColourSurface("srfShopItemPick", 32, 32, 250, 200, 40, 120);
    surfaces.ColourSurface("srfAwayCheck", 14, 14, 90, 210, 90);
    surfaces.ColourSurface("srfAwayUnCheck", 14, 14, 70, 70, 80);
    surfaces.ColourSurface("srfSoldOut", 283, 100, 10, 12, 20, 220);
    surfaces.ColourSurface("srfInputBack", 283, 20, 12, 14, 22);
    surfaces.ColourSurface("srfNoticeBack", 283, 120, 12, 14, 22);
    TabSurfaces(surfaces);
    // Close, page arrows, sale, and the away and mail buttons, in that order. The L suffixes give
    // all the pairs one type, which a braced list in a range loop requires.
    for (const auto& [w, h] : {std::pair{18L, 18L}, std::pair{20L, 20L}, std::pair{100L, 24L}, std::pair{90L, 22L}})
        SizedButtonSurfaces(surfaces, w, h);

    GuiScriptWriter form;
    auto& main =
        form.Block("dialog", "dlgMain").Rect(40, 110, 324, 476).Text("surface_file", kPage).Text("surface", "srfBack");
    TextLine(main, "stbTitle", 30, 2, 250);
    SizedButton(main, kPage, "btnClose", 300, 4, 18, 18);
    auto& tabs = main.Child("tabbutton", "tabButton")
                     .Rect(12, 22, 220, 18)
                     .Text("font_name", "Default")
                     .Number("font_height", 90);
    TabFaces(tabs, kPage, 90);

    // Both tab pages take this same rectangle, from the lower edge of the tab strip, 22 + 18 = 40,
    // to the window's end at 476. Their children count from the page's corner, so the sale button
    // at y 402 stands at 442 in the window.
    auto& shop = main.Child("dialog", "dlgShop").Rect(0, 40, 324, 436);
    TextLine(shop, "stbPocketMoneyTitle", 20, 14, 120);
    TextLine(shop, "stbPocketMoney", 150, 14, 150).Text("text_style", "right");
    // The arrows and the page number form one group with gaps of 4: 100 to 120, 124 to 196 and 200
    // to 220.
    SizedButton(shop, kPage, "btnPrev", 100, 372, 20, 20).Text("text", "<");
    TextLine(shop, "stbCurrentPage", 124, 374, 72).Text("text_style", "center");
    SizedButton(shop, kPage, "btnNext", 200, 372, 20, 20).Text("text", ">");
    SizedButton(shop, kPage, "btnSale", 112, 402, 100, 24);
    // As large as its surface, and the text laid over it has the same left edge and width, so
    // centring the text centres it on the panel.
    shop.Child("panel", "pnlSoldOut").Rect(20, 150, 283, 100).Text("surface_file", kPage).Text("surface", "srfSoldOut");
    TextLine(shop, "stbSoldOut", 20, 192, 283).Text("text_style", "center");

    auto& note = main.Child("dialog", "dlgNote").Rect(0, 40, 324, 436);
    TextLine(note, "stbShopNameTitle", 20, 14, 200);
    note.Child("inputbox", "ipbShopName")
        .Rect(20, 34, 283, 20)
        .Text("surface_file", kPage)
        .Text("surface", "srfInputBack")
        .Text("font_name", "Default")
        .Number("font_height", 90);
    TextLine(note, "stbShopNoticeTitle", 20, 66, 200);
    note.Child("dialog", "dlgShopNotice")
        .Rect(20, 86, 283, 120)
        .Text("surface_file", kPage)
        .Text("surface", "srfNoticeBack");
    // Lies 4 inside "dlgShopNotice" on all sides and names no surface, since that dialog supplies
    // the back; the name box above carries its own.
    note.Child("inputbox", "ipbShopNotice")
        .Rect(24, 90, 275, 112)
        .Text("font_name", "Default")
        .Number("font_height", 90);
    TextLine(note, "stbMaxNumText", 20, 212, 283);
    // The two buttons end at y 435, one short of the page's 436, so there is no room to move them
    // down.
    SizedButton(note, kPage, "btnAway", 115, 413, 90, 22);
    SizedButton(note, kPage, "btnMail", 212, 413, 90, 22);
    if (!surfaces.Write(GuiPagePath(folder, kPage)) || !form.Write(GuiPagePath(folder, "PrivateShop.frm")))
        return false;

    // The visitor's cart: twelve slots in two columns, the total and the buy button.
    constexpr const char* kCartPage = "PrivateShopCart.srf";
    GuiScriptWriter cartSurfaces;
    cartSurfaces.ColourSurface("srfBack", 120, 440, 22, 30, 46, 240);
    cartSurfaces.ColourSurface("srfShopItemSold", 32, 32, 0, 0, 0, 160);
    SizedButtonSurfaces(cartSurfaces, 90, 22);
    GuiScriptWriter cart;
    // Starts 6 to the right of the shop's window, which ends at 40 + 324 = 364, at the same
    // height. The form holds no block for the slots, just the total and the button.
    auto& cartMain = cart.Block("dialog", "dlgMain")
                         .Rect(370, 110, 120, 440)
                         .Text("surface_file", kCartPage)
                         .Text("surface", "srfBack");
    TextLine(cartMain, "stbTotalBuyMoneyTitle", 10, 384, 100);
    TextLine(cartMain, "stbTotalBuyMoney", 10, 400, 100).Text("text_style", "right");
    // Centred: 15 + 90 + 15 = 120. Its size is the single one made for the cart's page above.
    SizedButton(cartMain, kCartPage, "btnBuy", 15, 414, 90, 22);
    // Reached only when the shop's pair has been written, so true stands for all four files.
    return cartSurfaces.Write(GuiPagePath(folder, kCartPage)) && cart.Write(GuiPagePath(folder, "PrivateShopCart.frm"));
}

} // namespace vyr_dialogs_tools
