// The point shop's page: its root alone, where the touch layout goes; the
// exchange shop's and its cart's faces.
#include "tools/dialogs/PointShopScriptWriter.h"

#include "tools/dialogs/GamePictureSet.h"
#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <string>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

// Prepares four scripts, writes them in turn and then runs WriteExchange, so one call leaves nine
// files. True means that all of them were written; after a failure the remaining ones are skipped
// and those already written stay.
bool PointShopScriptWriter::WritePointShop(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 780, 600, 20, 24, 40, 240);
    GuiScriptWriter form;
    form.Block("dialog", "dlgMain")
        .Rect(228, 12, 780, 744)
        .Text("surface_file", "ZinTorShopGui.srf")
        .Text("surface", "srfBack");
    // The cart: its exit and buy buttons; the slots and their arrows are the cart's own.
    constexpr const char* kCartPage = "ZinTorShopCartGui.srf";
    GuiScriptWriter cartSurfaces;
    cartSurfaces.ColourSurface("srfBack", 110, 470, 20, 24, 40, 240);
    // The first word is the way the arrow points and the second its state, so "srfUpButtonDown" is
    // the up arrow held down. The picture's name drops the state for the resting look:
    // "PicCartStepUp", but "PicCartStepUpDis". The loop variables are std::string because two
    // plain literals could not be joined with +.
    for (const std::string arrow : {"Up", "Down"})
        for (const std::string look : {"Up", "Down", "Dis", "Focus"})
            PictureSurface(cartSurfaces, "srf" + arrow + "Button" + look, "Game.rsr",
                           GamePictureNamed(GamePictures(), "PicCartStep" + arrow + (look == "Up" ? "" : look)));
    // These two sizes are those of the exit and buy buttons below; a SizedButton of another size
    // needs its own call here.
    SizedButtonSurfaces(cartSurfaces, 16, 16);
    SizedButtonSurfaces(cartSurfaces, 94, 24);
    GuiScriptWriter cartForm;
    // The cart spans x 23 to 133, clear of the shop's root, which begins at 228, and both have
    // their top at 12.
    auto& cart = cartForm.Block("dialog", "dlgMain")
                     .Rect(23, 12, 110, 470)
                     .Text("surface_file", kCartPage)
                     .Text("surface", "srfBack");
    ButtonCaption(SizedButton(cart, kCartPage, "ExitButton", 90, 4, 16, 16), "X");
    // Centred in the cart's width: 8 + 94 + 8 = 110.
    ButtonCaption(SizedButton(cart, kCartPage, "BuyButton", 8, 436, 94, 24), "");
    // The surface page goes before its form in both pairs, and the exchange shop's pages come
    // last, so they are not touched when one of these four fails.
    return surfaces.Write(GuiPagePath(folder, "ZinTorShopGui.srf")) &&
           form.Write(GuiPagePath(folder, "ZinTorShopGui.frm")) &&
           cartSurfaces.Write(GuiPagePath(folder, "ZinTorShopCartGui.srf")) &&
           cartForm.Write(GuiPagePath(folder, "ZinTorShopCartGui.frm")) && WriteExchange(folder);
}

// Stands on its own and can be called without WritePointShop, which already runs it as its last
// step. It writes five files, and true means all five.
bool PointShopScriptWriter::WriteExchange(const std::string& folder)
{
    constexpr const char* kShopPage = "ItemSwap.srf";
    GuiScriptWriter shopSurfaces;
    shopSurfaces.ColourSurface("srfBack", 320, 470, 20, 24, 40, 240);
    // The frame round the six panels, its two ends lit; the panels' backs and the page and money boxes.
    shopSurfaces.ColourSurface("srfBackLineTop", 303, 6, 70, 90, 140);
    shopSurfaces.ColourSurface("srfBackLineCenter", 303, 8, 26, 32, 50, 200);
    shopSurfaces.ColourSurface("srfBackLineBottom", 303, 6, 70, 90, 140);
    // The same 284 x 50 as the six item panels in the form, so the back fills its panel exactly.
    shopSurfaces.ColourSurface("srfItemPanel", 284, 50, 40, 46, 70, 230);
    shopSurfaces.ColourSurface("PageBackPanel", 74, 22, 12, 16, 28, 240);
    shopSurfaces.ColourSurface("MoneyBackPanel", 112, 22, 12, 16, 28, 240);
    TabSurfaces(shopSurfaces);
    // Three sizes for three uses: 16 for the exit button, 18 for the page arrows and 24 for the
    // repair and identify buttons.
    SizedButtonSurfaces(shopSurfaces, 16, 16);
    SizedButtonSurfaces(shopSurfaces, 18, 18);
    SizedButtonSurfaces(shopSurfaces, 24, 24);
    GuiScriptWriter shopForm;
    auto& shop = shopForm.Block("dialog", "dlgMain")
                     .Rect(150, 110, 320, 470)
                     .Text("surface_file", kShopPage)
                     .Text("surface", "srfBack");
    ButtonCaption(SizedButton(shop, kShopPage, "ExitButton", 298, 4, 16, 16), "X");
    auto& tabs = shop.Child("tabbutton", "TabButton")
                     .Rect(12, 26, 296, 18)
                     .Text("font_name", "Default")
                     .Number("font_height", 90);
    TabFaces(tabs, kShopPage, 80);
    // Each panel's back, shown while its panel holds a good.
    for (int k = 0; k < 6; ++k)
        shop.Child("panel", "ItemPanel" + std::to_string(k))
            .Rect(18, 62 + 54 * k, 284, 50)
            .Text("surface_file", kShopPage)
            .Text("surface", "srfItemPanel");
    // The sixth panel starts at 62 + 54 * 5 = 332 and ends at 382, which leaves this row at 404
    // free of the panels. The three buttons follow at a step of 30.
    ButtonCaption(SizedButton(shop, kShopPage, "RepairButton", 14, 404, 24, 24), "R");
    ButtonCaption(SizedButton(shop, kShopPage, "RepairAllButton", 44, 404, 24, 24), "T");
    ButtonCaption(SizedButton(shop, kShopPage, "IdentifyItemButton", 74, 404, 24, 24), "?");
    // The arrows leave x 202 to 280 open between them, 78 wide, enough for the 74 of
    // "PageBackPanel".
    ButtonCaption(SizedButton(shop, kShopPage, "PrePageButton", 184, 408, 18, 18), "<");
    // The last of the face: the shop draws its slots when this has been drawn.
    ButtonCaption(SizedButton(shop, kShopPage, "NextPageButton", 280, 408, 18, 18), ">");

    constexpr const char* kCartPage = "ItemSwapCart.srf";
    GuiScriptWriter cartSurfaces;
    cartSurfaces.ColourSurface("srfBack", 120, 470, 20, 24, 40, 240);
    // This surface is placed by no block of the cart's form, so its size cannot be checked against
    // a control here.
    cartSurfaces.ColourSurface("srfSellbar", 88, 14, 150, 60, 40);
    // The count steppers point the way they count.
    for (const std::string arrow : {"Up", "Down"})
        for (const std::string look : {"Up", "Down", "Dis", "Focus"})
            PictureSurface(cartSurfaces, "srf" + arrow + "Button" + look, "Game.rsr",
                           GamePictureNamed(GamePictures(), "PicCartStep" + arrow + (look == "Up" ? "" : look)));
    // For the exit button and the sell button; the wide one is 96 here and not 94 as in the point
    // shop's cart, because this cart is 120 wide.
    SizedButtonSurfaces(cartSurfaces, 16, 16);
    SizedButtonSurfaces(cartSurfaces, 96, 24);
    GuiScriptWriter cartForm;
    // Placed right beside the shop, which ends at 150 + 320 = 470: the cart begins 5 further on,
    // with the same top and height.
    auto& cart = cartForm.Block("dialog", "dlgMain")
                     .Rect(475, 110, 120, 470)
                     .Text("surface_file", kCartPage)
                     .Text("surface", "srfBack");
    ButtonCaption(SizedButton(cart, kCartPage, "ExitButton", 100, 4, 16, 16), "X");
    ButtonCaption(SizedButton(cart, kCartPage, "SellButton", 12, 434, 96, 24), "");
    // Has no blocks; it is written as the cart's ".rsr", so that file exists beside the other two
    // although the cart's pictures are taken from "Game.rsr".
    const GuiScriptWriter empty;
    // The shop's two files come first, then the cart's three. The chain stops at the first failure
    // and removes nothing, so false can leave part of the set on disk.
    return shopSurfaces.Write(GuiPagePath(folder, kShopPage)) && shopForm.Write(GuiPagePath(folder, "ItemSwap.frm")) &&
           empty.Write(GuiPagePath(folder, "ItemSwapCart.rsr")) && cartSurfaces.Write(GuiPagePath(folder, kCartPage)) &&
           cartForm.Write(GuiPagePath(folder, "ItemSwapCart.frm"));
}

} // namespace vyr_dialogs_tools
