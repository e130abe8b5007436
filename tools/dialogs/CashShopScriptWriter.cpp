// The cash shop's pages: flat colours, laid out where the dialogs expect
// their components.
#include "tools/dialogs/CashShopScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <string>
#include <tuple>
#include <utility>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {

// Lays out the cash shop, its side icon and view, the purchase pages and the warehouse, writing
// surface pages and the forms that refer to them by file and surface name. Surfaces are shared
// across pages: the side icon and the cash marks of the purchase pages come from the shop's
// "QMX.srf", so those forms need WriteShop's output in the same folder. WriteCashShopSet writes
// the shop first and stops at the first writer that fails. Positions are plain pixel numbers, so
// moving or resizing a part means checking its neighbours and its surface's size.
constexpr const char* kShopPage = "QMX.srf";

} // namespace

bool CashShopScriptWriter::WriteCashShopSet(const std::string& folder)
{
    return WriteShop(folder) && WriteSide(folder) && WritePurchase(folder) && WriteWarehouse(folder);
}

bool CashShopScriptWriter::WriteWarehouse(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 220, 600, 20, 24, 40, 240);
    GuiScriptWriter form;
    // The desktop layer: the title, the page counter and buttons, the tab strip over the 52-slot grid.
    auto& main = form.Block("dialog", "dlgMain").Rect(572, 12, 440, 744);
    for (const auto& [name, x, w] : {std::tuple{"stbTitle", 20, 160}, std::tuple{"stbCurrentPage", 70, 20},
                                     std::tuple{"stbPageSlash", 92, 10}, std::tuple{"stbMaxPage", 104, 20}})
        main.Child("staticbox", name)
            .Rect(x, std::string(name) == "stbTitle" ? 6 : 606, w, 18)
            .Text("font_name", "Default");
    // The names are plain character pointers, so they are made into strings to be compared by
    // content and not by address. The exit button sits in the title's row at y 6. The other two
    // enclose the page counter at the foot: previous ends at 58, the counter fills 70 to 124 and
    // next starts at 130.
    for (const auto& [name, x] : {std::tuple{"btnExit", 196}, std::tuple{"btnPrev", 40}, std::tuple{"btnNext", 130}})
        main.Child("button", name).Rect(x, std::string(name) == "btnExit" ? 6 : 604, 18, 18);
    main.Child("tabbutton", "TabButton").Rect(20, 40, 200, 20).Text("font_name", "Default");
    return surfaces.Write(GuiPagePath(folder, "VelmorWarehouse.srf")) &&
           form.Write(GuiPagePath(folder, "VelmorWarehouse.frm"));
}

namespace {

// The four purchase forms draw their backs from this one page, so a surface renamed or resized
// here changes them together.
constexpr const char* kConfirmPage = "QMXConfirm.srf";

// A cash line: its title, the amount on its dark back and the cash mark beside it.
void CashLine(vyr_guiscript::GuiScriptBlock& main, const std::string& title, const std::string& back,
              const std::string& amount, const std::string& mark, long y)
{
    TextLine(main, title, 20, y + 2, 100);
    // The back covers x 126 to 286 and the amount's text lies inside it, from 130 to 280. It is
    // disabled, as it is there for show.
    main.Child("panel", back)
        .Rect(126, y, 160, 20)
        .Text("surface_file", kConfirmPage)
        .Text("surface", "srfCashBack")
        .Bool("enabled", false);
    TextLine(main, amount, 130, y + 2, 150);
    // The mark comes from the shop's page and not from kConfirmPage, so srfCashMark must keep its
    // name there.
    main.Child("panel", mark)
        .Rect(292, y + 2, 16, 16)
        .Text("surface_file", kShopPage)
        .Text("surface", "srfCashMark")
        .Bool("enabled", false);
}

} // namespace

bool CashShopScriptWriter::WritePurchase(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfConfirmBack", 334, 395, 20, 24, 40, 240);
    // A surface draws at its own size: one back for each dialog's height.
    for (long h : {373L, 395L, 476L})
        surfaces.ColourSurface("srfConfirmBack" + std::to_string(h), 334, h, 20, 24, 40, 250);
    surfaces.ColourSurface("srfConfirmBackTop", 334, 20, 20, 24, 40, 240);
    surfaces.ColourSurface("srfConfirmBackMiddle", 334, 20, 20, 24, 40, 240);
    surfaces.ColourSurface("srfConfirmBackBottom", 334, 20, 20, 24, 40, 240);
    surfaces.ColourSurface("srfInfoBack", 314, 60, 34, 40, 62, 230);
    surfaces.ColourSurface("srfCashBack", 160, 20, 12, 14, 22);
    surfaces.ColourSurface("srfNameBack", 184, 18, 235, 235, 240);
    surfaces.ColourSurface("srfComboBack", 184, 18, 44, 52, 80);
    surfaces.ColourSurface("srfComboList", 184, 100, 26, 30, 46, 240);
    // One set for each button size in these forms: 16 x 16 for the close button, 90 x 20 for the
    // two at the foot and 18 x 18 for the combo's arrow, which names its surfaces by that size.
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{18L, 18L}, std::pair{90L, 20L}})
        SizedButtonSurfaces(surfaces, w, h);
    // Holds the outcome of the whole set. The surface page goes first, and once a write has failed
    // no later form is written, though the loop still runs through them.
    bool ok = surfaces.Write(GuiPagePath(folder, kConfirmPage));
    for (const auto& [file, height] :
         {std::pair{"QMXConfirm.frm", 395L}, std::pair{"QMXFinalConfirm.frm", 373L},
          std::pair{"QMXGiftConfirm.frm", 476L}, std::pair{"QMXGiftFinalConfirm.frm", 395L}}) {
        const std::string name = file;
        // "Final" marks the second step, because "Confirm" is in each of the four names.
        // "QMXConfirm.frm" gives neither flag, "QMXGiftFinalConfirm.frm" gives both.
        const bool gift = name.find("Gift") != std::string::npos, confirm = name.find("Final") != std::string::npos;
        GuiScriptWriter form;
        // The back's name is made from the height, as in "srfConfirmBack373", so a new height in
        // this list also needs its surface in the loop above.
        auto& main = form.Block("dialog", "dlgMain")
                         .Rect(345, 180, 334, height)
                         .Text("surface_file", kConfirmPage)
                         .Text("surface", "srfConfirmBack" + std::to_string(height));
        TextLine(main, "stbTitle", 16, 10, 280);
        SizedButton(main, kConfirmPage, "btnClose", 308, 8, 16, 16);
        // The backs take no pointer: the slot, the name field and the combo on them do.
        main.Child("dialog", "dlgEachBuy").Rect(10, 36, 314, 70).Bool("enabled", false);
        main.Child("panel", "pnlBlackSlot").Rect(20, 44, 36, 36);
        TextLine(main, "stbItemName", 66, 46, 250);
        // The gift's final page goes without the item's info line; the other three have it.
        if (!(gift && confirm))
            TextLine(main, "stbItemInfo", 66, 66, 250);
        // The top of the next section, moved down by each section's height plus ten.
        // "QMXGiftConfirm.frm" goes 114, 194 after the recipient, 264 after the cash lines;
        // "QMXFinalConfirm.frm" goes from 114 straight to 208.
        long y = 114;
        // Takes y by reference, so the back lands wherever y stands at the call. Call it before
        // placing a section's lines and move y only after them.
        auto info = [&](const char* back, long h) {
            main.Child("panel", back)
                .Rect(10, y, 314, h)
                .Text("surface_file", kConfirmPage)
                .Text("surface", "srfInfoBack")
                .Bool("enabled", false);
        };
        // The gift's recipient: a friend picked from the combo, or a name typed.
        if (gift && !confirm) {
            info("pnlGiftInfoBack", 70);
            TextLine(main, "stbSelectPlayer", 20, y + 4, 290);
            TextLine(main, "stbCharacter", 20, y + 26, 100);
            // The field has the size of srfNameBack, 184 x 18. With y at 114 it covers 138 to 156
            // and the combo 160 to 178, both inside the back that ends at 184.
            main.Child("inputbox", "ipbTargetName")
                .Rect(126, y + 24, 184, 18)
                .Text("surface_file", kConfirmPage)
                .Text("surface", "srfNameBack")
                .Text("font_name", "Default")
                .Number("font_height", 90)
                .Number("text_color_red", 25)
                .Number("text_color_green", 25)
                .Number("text_color_blue", 30);
            // The opened list's 184 x 100 surface matches the combo's width and its list_height,
            // so the three change together.
            main.Child("combobox", "cbbQMXFriendList")
                .Rect(126, y + 46, 184, 18)
                .Text("surface_file", kConfirmPage)
                .Text("surface", "srfComboBack")
                .Text("list_surface", "srfComboList")
                .Text("surface_up", "srfButtonUp18x18")
                .Text("surface_down", "srfButtonDown18x18")
                .Text("surface_focus", "srfButtonFocus18x18")
                .Text("button_text", "v")
                .Text("font_name", "Default")
                .Number("font_height", 90)
                .Number("combo_button_width", 18)
                .Number("combo_button_height", 18)
                .Number("list_height", 100);
            y += 80;
        }
        // Lines are 26 pixels apart and 20 high: two end at y + 52 inside the 60, three end at y +
        // 78 inside the 84.
        info("pnlCashInfoBack", confirm ? 84 : 60);
        // The gift's first page names its price parts "Need", the other three pages "Require"; the
        // places are the same, only the names differ.
        if (gift && !confirm) {
            CashLine(main, "stbNeedCashTitle", "pnlNeedCashback", "stbNeedCash", "pnlCashMark0", y + 6);
        } else {
            CashLine(main, "stbRequireCashTitle", "pnlRequireCashBack", "stbRequireCash", "pnlCashMark0", y + 6);
        }
        CashLine(main, "stbHaveCashTitle", "pnlHaveCashBack", "stbHaveCash", "pnlCashMark1", y + 32);
        if (confirm)
            CashLine(main, "stbRemainCashTitle", "pnlRemainCashBack", "stbRemainCash", "pnlCashMark2", y + 58);
        y += confirm ? 94 : 70;
        // On the gift's final page the recipient follows the cash lines instead of preceding them.
        // Here stbCharacter stands on the right at x 126 beside its own title, while on the gift's
        // first page the same name stands on the left at x 20, before the input box.
        if (gift && confirm) {
            info("pnlGiftInfoBack", 50);
            TextLine(main, "stbSelectPlayer", 20, y + 4, 290);
            TextLine(main, "stbCharacterTitle", 20, y + 26, 100);
            TextLine(main, "stbCharacter", 126, y + 26, 184);
            y += 60;
        }
        // The first step gets an html box that takes up the height left over and ends 8 pixels
        // above the buttons: for "QMXConfirm.frm" y is 184, so it is 395 - 184 - 40 = 171 high and
        // ends at 355, with the buttons at 363.
        if (confirm)
            TextLine(main, "stbConfirmGuide", 20, y, 294);
        else
            main.Child("htmlbox", "htmlGuide").Rect(20, y, 294, height - y - 40);
        SizedButton(main, kConfirmPage, "btnBuy", 60, height - 32, 90, 20);
        // The right button cancels on the final pages and leads to recharging on the first ones,
        // in the same place.
        SizedButton(main, kConfirmPage, confirm ? "btnCancel" : "btnRecharge", 184, height - 32, 90, 20);
        ok = ok && form.Write(GuiPagePath(folder, file));
    }
    return ok;
}

bool CashShopScriptWriter::WriteShop(const std::string& folder)
{
    GuiScriptWriter surfaces;
    // Has the dialog's own 570 x 530, since a surface is drawn at its own size.
    surfaces.ColourSurface("srfBack", 570, 530, 20, 24, 40, 240);
    surfaces.ColourSurface("srfTabBtnUp", 97, 36, 44, 52, 80);
    surfaces.ColourSurface("srfTabBtnDown", 97, 36, 200, 120, 40);
    surfaces.ColourSurface("srfTabBtnDisable", 97, 36, 30, 32, 40);
    surfaces.ColourSurface("srfTabBtnFocus", 97, 36, 70, 84, 120);
    surfaces.ColourSurface("srfSlotBack", 32, 32, 40, 46, 66);
    surfaces.ColourSurface("srfBackSlot", 36, 36, 40, 46, 66);
    // CashLine's marks on the purchase pages use this surface too.
    PictureSurface(surfaces, "srfCashMark", "Game.rsr", GamePictureNamed(GamePictures(), "PicCashMark"));
    surfaces.ColourSurface("srfQMXCommonBtnUp", 67, 22, 60, 90, 150);
    surfaces.ColourSurface("srfQMXCommonBtnDown", 67, 22, 40, 60, 100);
    surfaces.ColourSurface("srfQMXCommonBtnFocus", 67, 22, 80, 120, 190);
    surfaces.ColourSurface("srfInputBack", 160, 18, 12, 14, 22);
    surfaces.ColourSurface("srfCellBack", 229, 86, 30, 36, 58, 230);
    // The side icon's faces share the shop's page.
    PictureSurface(surfaces, "srfQMXSideIcon", "Game.rsr", GamePictureNamed(GamePictures(), "PicShopSideIcon"));
    PictureSurface(surfaces, "srfQMXSideIconFocus", "Game.rsr",
                   GamePictureNamed(GamePictures(), "PicShopSideIconFocus"));
    // The sizes of the buttons below: 16 x 16 to close, 60 x 20 to search, 90 x 20 for the reset
    // of the search list and the two at the left edge.
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{60L, 20L}, std::pair{90L, 20L}})
        SizedButtonSurfaces(surfaces, w, h);

    // From x 0 the shop's 570 pixels end two short of the warehouse, whose dialog starts at 572.
    GuiScriptWriter form;
    // Below the screen's top notices, above the quick-slot bar, left of the cash-item warehouse.
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 162, 570, 530)
                     .Text("surface_file", kShopPage)
                     .Text("surface", "srfBack");
    TextLine(main, "stbQMXTitle", 16, 10, 300);
    SizedButton(main, kShopPage, "btnClose", 546, 8, 16, 16);
    // The search row runs on without overlap: the field ends at 265, btnSearch covers 270 to 330
    // and btnInitSearchList starts at 334.
    main.Child("inputbox", "ipbQMXSearch")
        .Rect(105, 28, 160, 18)
        .Text("surface_file", kShopPage)
        .Text("surface", "srfInputBack");
    SizedButton(main, kShopPage, "btnSearch", 270, 27, 60, 20);
    SizedButton(main, kShopPage, "btnInitSearchList", 334, 27, 90, 20);
    TextLine(main, "stbHaveCashTitle", 16, 504, 70);
    TextLine(main, "stbHaveCash", 86, 504, 70);
    main.Child("panel", "pnlHaveCashMark")
        .Rect(158, 504, 16, 16)
        .Text("surface_file", kShopPage)
        .Text("surface", "srfCashMark");
    TextLine(main, "stbHaveZumboCoinTitle", 184, 504, 60);
    TextLine(main, "stbHaveZumboCoin", 244, 504, 30);
    main.Child("panel", "pnlHaveZumboCoinMark").Rect(276, 504, 16, 16);
    TextLine(main, "stbHaveEventCoinTitle", 184, 520, 60);
    TextLine(main, "stbHaveEventCoin", 244, 520, 30);
    main.Child("panel", "pnlHaveEventCoinMark").Rect(276, 520, 16, 16);
    SizedButton(main, kShopPage, "btnVelmar", 3, 420, 90, 20);
    SizedButton(main, kShopPage, "btnCashRecharge", 3, 444, 90, 20);
    // The list's pages: two arrow heads to the first or last, one to the page before or after.
    PictureButton(surfaces, main, kShopPage, "btnProductFirstList", 330, 502, "PicListFirst");
    // The arrows stand 24 pixels apart on both sides of the page text, which fills 380 to 440.
    PictureButton(surfaces, main, kShopPage, "btnProductPrevList", 354, 502, "PicListPrev");
    TextLine(main, "stbPage", 380, 504, 60);
    PictureButton(surfaces, main, kShopPage, "btnProductNextList", 446, 502, "PicListNext");
    PictureButton(surfaces, main, kShopPage, "btnProductLastList", 470, 502, "PicListLast");
    // The surfaces are written only here because the PictureButton calls above still take the
    // surface writer; writing it sooner could leave out their pictures.
    return GuiScriptWriter().Write(GuiPagePath(folder, "QMX.rsr")) && surfaces.Write(GuiPagePath(folder, kShopPage)) &&
           form.Write(GuiPagePath(folder, "QMX.frm"));
}

bool CashShopScriptWriter::WriteSide(const std::string& folder)
{
    GuiScriptWriter icon;
    // Child returns the new button, so the second Rect and the surfaces after it belong to the
    // button and not to the dialog.
    icon.Block("dialog", "dlgMain")
        .Rect(0, 0, 32, 32)
        .Child("button", "btnQMXSideIcon")
        .Rect(0, 0, 32, 32)
        .Text("surface_file", kShopPage)
        .Text("surface_up", "srfQMXSideIcon")
        .Text("surface_down", "srfQMXSideIcon")
        .Text("surface_focus", "srfQMXSideIconFocus");
    // Three parts of 20 pixels add up to the view's height of 60, at its full width of 200.
    GuiScriptWriter viewSurfaces;
    for (const char* part : {"srfDialogBackUp", "srfDialogBackCenter", "srfDialogBackDown"})
        viewSurfaces.ColourSurface(part, 200, 20, 18, 22, 34, 230);
    GuiScriptWriter view;
    view.Block("dialog", "dlgMain").Rect(0, 0, 200, 60);
    return icon.Write(GuiPagePath(folder, "QMXSideIcon.frm")) &&
           viewSurfaces.Write(GuiPagePath(folder, "QMXSideView.srf")) &&
           view.Write(GuiPagePath(folder, "QMXSideView.frm"));
}

} // namespace vyr_dialogs_tools
