// The NPC shop's scripts, written through the GUI script writer.
#include "tools/dialogs/ShopScriptWriter.h"

#include "tools/dialogs/GamePictureSet.h"
#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <string>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

// The ordinary and the tournament merchant's shop come from one method, told apart by page name.
// The calls run in order and stop at the first that fails.
bool ShopScriptWriter::WriteShopSet(const std::string& folder)
{
    return WriteNPCShop(folder, "NPCShop") && WriteNPCShop(folder, "OskaruShop") && WriteTradeCart(folder) &&
           WriteWarehouse(folder);
}

// Makes one surface page, for the bar, and three forms. The two warehouse pages borrow the bags'
// surfaces by name, so renaming srfBagBack, srfBagExit or srfBagKolda on the bag pages has to be
// followed here.
bool ShopScriptWriter::WriteWarehouse(const std::string& folder)
{
    constexpr const char* kBarPage = "WarehouseBar.srf";
    GuiScriptWriter barSurfaces;
    barSurfaces.ColourSurface("srfBarBack", 210, 30, 24, 28, 40, 235);
    // One call for each button size on the bar: 30 by 20 for the five choices, 18 by 18 for the
    // exit.
    SizedButtonSurfaces(barSurfaces, 30, 20);
    SizedButtonSurfaces(barSurfaces, 18, 18);
    GuiScriptWriter bar;
    // Left of the bags, with room below for two pages and beside them for two more.
    auto& barMain = bar.Block("dialog", "dlgMain")
                        .Rect(20, 70, 210, 30)
                        .Text("surface_file", kBarPage)
                        .Text("surface", "srfBarBack");
    // The five choices are 34 apart, from x 6 to 142, which leaves 4 between them. They are wider
    // than 20, so SizedButton gives them no caption of its own and each sets one here.
    SizedButton(barMain, kBarPage, "btn1", 6, 5, 30, 20).Text("text", "1");
    SizedButton(barMain, kBarPage, "btn2", 40, 5, 30, 20).Text("text", "2");
    SizedButton(barMain, kBarPage, "btn3", 74, 5, 30, 20).Text("text", "3");
    SizedButton(barMain, kBarPage, "btnCommon", 108, 5, 30, 20).Text("text", "C");
    SizedButton(barMain, kBarPage, "btnAll", 142, 5, 30, 20).Text("text", "*");
    // Small enough, and with "Exit" in its name, to get its "X" from SizedButton.
    SizedButton(barMain, kBarPage, "btnExit", 186, 6, 18, 18);

    GuiScriptWriter page;
    auto& pageMain = page.Block("dialog", "dlgMain")
                         .Rect(0, 0, 190, 201)
                         .Text("surface_file", "16Bag.srf")
                         .Text("surface", "srfBagBack");
    // Up and down name the same surface, so the button looks the same while pressed.
    pageMain.Child("button", "btnExit")
        .Rect(164, 5, 18, 18)
        .Text("surface_file", "16Bag.srf")
        .Text("surface_up", "srfBagExit")
        .Text("surface_down", "srfBagExit");

    // 30 taller than the numbered pages' form, at 231 against 201, and with one more button,
    // btnKolda.
    GuiScriptWriter common;
    auto& commonMain = common.Block("dialog", "dlgMain")
                           .Rect(0, 0, 190, 231)
                           .Text("surface_file", "BasicBag.srf")
                           .Text("surface", "srfBagBack");
    commonMain.Child("button", "btnExit")
        .Rect(164, 5, 18, 18)
        .Text("surface_file", "BasicBag.srf")
        .Text("surface_up", "srfBagExit")
        .Text("surface_down", "srfBagExit");
    commonMain.Child("button", "btnKolda")
        .Rect(140, 32, 20, 20)
        .Text("surface_file", "BasicBag.srf")
        .Text("surface_up", "srfBagKolda")
        .Text("surface_down", "srfBagKolda");
    return barSurfaces.Write(GuiPagePath(folder, kBarPage)) && bar.Write(GuiPagePath(folder, "WarehouseBar.frm")) &&
           page.Write(GuiPagePath(folder, "Warehouse.frm")) && common.Write(GuiPagePath(folder, "WarehouseCommon.frm"));
}

// Each pass builds and writes one cart's surface page and form. A failure returns at once, so the
// first cart's files can be there without the second's.
bool ShopScriptWriter::WriteTradeCart(const std::string& folder)
{
    // The ordinary cart and the tournament merchant's, alike but for their page's name.
    for (const char* name : {"TradeCart", "OskaruTradeCart"}) {
        const std::string page = std::string(name) + ".srf";
        GuiScriptWriter surfaces;
        surfaces.ColourSurface("srfTradeCartBack", 200, 470, 22, 26, 38, 235);
        surfaces.ColourSurface("srfBuybar", 60, 14, 40, 110, 60);
        surfaces.ColourSurface("srfSellbar", 44, 14, 150, 60, 40);
        surfaces.ColourSurface("srfGivebar", 60, 14, 150, 60, 40);
        surfaces.ColourSurface("srfTakebar", 44, 14, 40, 110, 60);
        surfaces.ColourSurface("LockSurfaceUp", 84, 6, 90, 90, 110, 150);
        surfaces.ColourSurface("LockSurfaceCenter", 84, 4, 60, 60, 80, 120);
        surfaces.ColourSurface("LockSurfaceDown", 84, 6, 90, 90, 110, 150);
        surfaces.ColourSurface("srfBtnKoldaFoc", 18, 18, 255, 220, 90, 160);
        // The kolda button's coin, in the middle of its face: the button sets the sum of kolda.
        const GamePicture& coin = GamePictureNamed(GamePictures(), "PicKoldaMark");
        // Centres the coin on the 18 by 18 face: a picture 12 wide would start at 3. The width is
        // used for the height too, so the picture has to be square, and no wider than 18 or the
        // offset turns negative. An odd remainder leaves its extra pixel on the right and at the
        // bottom.
        const long side = coin.draw().Width(), at = (18 - side) / 2;
        surfaces.Surface("srfBtnKoldaCoin", "Game.rsr", coin.resource, at, at, side, side, {0, 0, side, side});
        // The count steppers point the way they count.
        for (const std::string arrow : {"Up", "Down"})
            for (const std::string look : {"Up", "Down", "Dis", "Focus"})
                PictureSurface(surfaces, "srf" + arrow + "Button" + look, "Game.rsr",
                               GamePictureNamed(GamePictures(), "PicCartStep" + arrow + (look == "Up" ? "" : look)));
        // The sizes of the buy and sell buttons, the exit and the kolda button, in that order;
        // each needs its surfaces on this page because SizedButton names them by size.
        SizedButtonSurfaces(surfaces, 80, 24);
        SizedButtonSurfaces(surfaces, 16, 16);
        SizedButtonSurfaces(surfaces, 18, 18);
        GuiScriptWriter form;
        auto& main = form.Block("dialog", "dlgMain")
                         .Rect(0, 0, 200, 470)
                         .Text("surface_file", page)
                         .Text("surface", "srfTradeCartBack");
        SizedButton(main, page.c_str(), "ExitButton", 178, 2, 16, 16).Text("text", "X");
        auto& kolda = SizedButton(main, page.c_str(), "BtnKolda", 111, 404, 18, 18);
        // SizedButton has already named flat faces for these four looks; the coin is set after
        // them so that it is shown in every state. The focus look therefore comes from
        // srfBtnKoldaFoc, not from the button's own face.
        for (const char* look : {"surface_up", "surface_down", "surface_focus", "surface_disable"})
            kolda.Text(look, "srfBtnKoldaCoin");
        // Both are 80 wide with 14 free at the outer edges and 12 between them, which fills the
        // cart's 200.
        SizedButton(main, page.c_str(), "BuyButton", 14, 432, 80, 24);
        SizedButton(main, page.c_str(), "SellButton", 106, 432, 80, 24);
        if (!surfaces.Write(GuiPagePath(folder, page)) || !form.Write(GuiPagePath(folder, std::string(name) + ".frm")))
            return false;
    }
    // One empty resource page is written, under the ordinary cart's name, and only after both
    // carts have succeeded.
    return GuiScriptWriter().Write(GuiPagePath(folder, "TradeCart.rsr"));
}

// `page` is the file stem and must not be null, since it is turned into a std::string. The form
// names no surfaces, which is why an empty surface page is enough beside it.
bool ShopScriptWriter::WriteNPCShop(const std::string& folder, const char* page)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 320, 480);
    main.Child("tabbutton", "TabButton").Rect(12, 28, 296, 18).Text("font_name", "Default").Number("font_height", 90);
    main.Child("button", "ExitButton").Rect(296, 6, 16, 16);
    // The panels are 50 high and 54 apart, so they start at y 64 to 334 and the last ends at 384,
    // above the paging buttons at 406.
    for (int i = 0; i < 6; ++i)
        main.Child("panel", "ItemPanel" + std::to_string(i)).Rect(20, 64 + 54 * i, 280, 50);
    main.Child("button", "PrePageButton").Rect(180, 406, 18, 18);
    main.Child("button", "NextPageButton").Rect(280, 406, 18, 18);
    main.Child("button", "RepairButton").Rect(20, 440, 40, 24);
    main.Child("button", "RepairAllButton").Rect(64, 440, 40, 24);
    main.Child("button", "IdentifyItemButton").Rect(108, 440, 40, 24);
    const GuiScriptWriter empty;
    // As a std::string the name is compared by its text below; comparing the bare pointer with a
    // literal would compare addresses.
    const std::string name = page;
    // Only the tournament merchant's shop has a resource page.
    if (name != "NPCShop" && !empty.Write(GuiPagePath(folder, name + ".rsr")))
        return false;
    return empty.Write(GuiPagePath(folder, name + ".srf")) && form.Write(GuiPagePath(folder, name + ".frm"));
}

} // namespace vyr_dialogs_tools
