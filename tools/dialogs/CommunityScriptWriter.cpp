// The community window's pages: flat colours and the buttons' pictures, laid
// out where the window and its guild page expect their components.
#include "tools/dialogs/CommunityScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <string>
#include <utility>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {

// Writes the pages of the community window, the guild notice, the emblem maker and the guild
// warehouse. Each function fills its surface and form writers first and saves them in one chain at
// the end, because PictureButton takes the surface writer as well as the form. WriteCommunity ends
// by calling WriteEmblemMaker, so WriteCommunitySet covers that page without naming it. The
// warehouse's plain page borrows "32Bag.srf", which the bag writer has to put in the same folder.
constexpr const char* kCommunityPage = "Community.srf";

} // namespace

bool CommunityScriptWriter::WriteCommunitySet(const std::string& folder)
{
    return WriteCommunity(folder) && WriteGuildWarehouse(folder);
}

bool CommunityScriptWriter::WriteCommunity(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 320, 490, 22, 28, 44, 240);
    // Both panels come in the same three parts, ends of 6 pixels and a centre of 8; the loop joins
    // the part to the panel's name, as in "srfNoticePanelLeft".
    for (const auto& [part, width] : {std::pair{"Left", 6L}, std::pair{"Center", 8L}, std::pair{"Right", 6L}}) {
        surfaces.ColourSurface(std::string("srfMemberPanel") + part, width, 180, 34, 40, 60, 230);
        surfaces.ColourSurface(std::string("srfNoticePanel") + part, width, 90, 30, 36, 54, 230);
    }
    PictureSurface(surfaces, "srfHumanShape", "Game.rsr", GamePictureNamed(GamePictures(), "PicHumanShape"));
    surfaces.ColourSurface("PartyHeadLine", 300, 2, 90, 110, 160);
    PictureSurface(surfaces, "srfDownArrowBtnUp", "Game.rsr", GamePictureNamed(GamePictures(), "PicDropDown"));
    PictureSurface(surfaces, "srfDownArrowBtnDown", "Game.rsr", GamePictureNamed(GamePictures(), "PicDropDownDown"));
    PictureSurface(surfaces, "srfDownArrowBtnFoc", "Game.rsr", GamePictureNamed(GamePictures(), "PicDropDownFocus"));
    surfaces.ColourSurface("srfEmblemBack", 64, 64, 44, 52, 76);
    // The low last numbers, 60 to 110 against the window's 240, keep these faces see-through so
    // that the emblem beneath stays visible.
    surfaces.ColourSurface("srfEmblemButtonUp", 64, 64, 44, 52, 76, 60);
    surfaces.ColourSurface("srfEmblemButtonDown", 64, 64, 30, 120, 190, 110);
    surfaces.ColourSurface("srfEmblemButtonFocus", 64, 64, 80, 94, 126, 90);
    TabSurfaces(surfaces);
    // Each size asked for by a SizedButton below needs its set here: 16 x 16 for exit and help,
    // and 109, 43 and 73 by 18 for the guild's name, level and area buttons.
    for (const auto& [w, h] :
         {std::pair{16L, 16L}, std::pair{64L, 64L}, std::pair{109L, 18L}, std::pair{43L, 18L}, std::pair{73L, 18L}})
        SizedButtonSurfaces(surfaces, w, h);

    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(40, 120, 320, 490)
                     .Text("surface_file", kCommunityPage)
                     .Text("surface", "srfBack");
    SizedButton(main, kCommunityPage, "ExitButton", 298, 4, 16, 16);
    SizedButton(main, kCommunityPage, "btnHelp", 278, 4, 16, 16);
    // Kept as a reference so that TabFaces can add the faces to this same block.
    auto& tabs = main.Child("tabbutton", "TabButton")
                     .Rect(16, 24, 200, 18)
                     .Text("font_name", "Default")
                     .Number("font_height", 90);
    TabFaces(tabs, kCommunityPage, 80);
    // The modify button is glass over the emblem the page draws beneath it; while the guild has none, its
    // own button shows a shield with a "+" to make one. The page's three buttons at the foot say theirs.
    PictureButton(surfaces, main, kCommunityPage, "GuildEmblemButton", 10, 60, "PicEmblemSet");
    // Covers exactly the place of GuildEmblemButton, 64 x 64 at 10, 60. Its disabled face is the
    // idle one, so disabling it does not change its look.
    main.Child("button", "GuildEmblemModifyButton")
        .Rect(10, 60, 64, 64)
        .Text("surface_file", kCommunityPage)
        .Text("surface_up", "srfEmblemButtonUp")
        .Text("surface_down", "srfEmblemButtonDown")
        .Text("surface_focus", "srfEmblemButtonFocus")
        .Text("surface_disable", "srfEmblemButtonUp");
    // These three headings join without a gap: 40 + 109 = 149, 149 + 43 = 192, and the last ends
    // at 265. Changing one width moves the ones after it and needs a matching surface size.
    SizedButton(main, kCommunityPage, "GuildNameButton", 40, 130, 109, 18);
    SizedButton(main, kCommunityPage, "GuildLevelButton", 149, 130, 43, 18);
    SizedButton(main, kCommunityPage, "GuildAreaButton", 192, 130, 73, 18);
    PictureButton(surfaces, main, kCommunityPage, "GuildNoticeButton", 16, 462, "PicGuildNotice");
    PictureButton(surfaces, main, kCommunityPage, "GuildGhymButton", 176, 462, "PicGuildDojo");
    PictureButton(surfaces, main, kCommunityPage, "GuildLeaveButton", 240, 462, "PicGuildLeave");
    // Ends at y 452, ten pixels above the row of picture buttons at 462.
    main.Child("outputbox", "NoticeContent")
        .Rect(24, 388, 270, 64)
        .Text("font_name", "detail")
        .Number("font_height", 90);
    // Starts just under the headings, which end at 148, and has the 180 height of the member
    // panel's parts.
    ListScrollBar(main, "scbScroll", 296, 152, 12, 180);

    // The notice window the guild page opens over itself.
    constexpr const char* kNoticePage = "GuildNotice.srf";
    // The notice has its own surface writer and page, so its srfInputBack and button sets stay
    // apart from the community page's surfaces.
    GuiScriptWriter noticeSurfaces;
    noticeSurfaces.ColourSurface("srfBackboardLeft", 6, 208, 70, 90, 140, 245);
    noticeSurfaces.ColourSurface("srfBackboardCenter", 8, 208, 30, 36, 56, 245);
    noticeSurfaces.ColourSurface("srfBackboardRight", 6, 208, 70, 90, 140, 245);
    noticeSurfaces.ColourSurface("srfInputBack", 249, 120, 12, 14, 22);
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{80L, 22L}})
        SizedButtonSurfaces(noticeSurfaces, w, h);
    GuiScriptWriter notice;
    // The dialog is as high as the three backboard parts, 208, and names no surface of its own.
    auto& noticeMain = notice.Block("dialog", "dlgMain").Rect(0, 0, 277, 208);
    TextLine(noticeMain, "stbTitle", 16, 6, 220);
    SizedButton(noticeMain, kNoticePage, "btnExit", 255, 6, 16, 16);
    // The field matches srfInputBack's 249 x 120 and leaves 14 pixels on each side: 14 + 249 + 14
    // = 277, the dialog's width.
    noticeMain.Child("inputbox", "NoticeInput")
        .Rect(14, 34, 249, 120)
        .Text("surface_file", kNoticePage)
        .Text("surface", "srfInputBack")
        .Text("font_name", "detail")
        .Number("font_height", 90);
    SizedButton(noticeMain, kNoticePage, "btnOK", 52, 170, 80, 22);
    SizedButton(noticeMain, kNoticePage, "btnCancel", 146, 170, 80, 22);
    // The emblem maker comes last in the chain, so it is written only when the four files before
    // it were.
    return surfaces.Write(GuiPagePath(folder, kCommunityPage)) && form.Write(GuiPagePath(folder, "Community.frm")) &&
           noticeSurfaces.Write(GuiPagePath(folder, kNoticePage)) &&
           notice.Write(GuiPagePath(folder, "GuildNotice.frm")) && WriteEmblemMaker(folder);
}

bool CommunityScriptWriter::WriteEmblemMaker(const std::string& folder)
{
    constexpr const char* kPage = "GuildEmblemMaker.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 262, 322, 26, 32, 50, 245);
    surfaces.ColourSurface("srfSlotBack", 32, 32, 44, 52, 76);
    surfaces.ColourSurface("srfPreviewBack", 64, 64, 44, 52, 76);
    surfaces.ColourSurface("srfSelectEmblem", 32, 32, 255, 200, 60, 110);
    surfaces.ColourSurface("srfSelectColor", 16, 16, 255, 255, 255, 120);
    // The swatches stand for the emblem palette: eight hues in four shades.
    for (int cell = 0; cell < 32; ++cell) {
        // Each row of eight is 50 darker than the one above: 255, 205, 155, 105. The column's bits
        // choose the channels, 1 for red, 2 for green and 4 for blue; a channel not chosen gets a
        // quarter of the shade. Cell 13 is row 1, column 5, so red and blue are 205 and green is
        // 205 / 4 = 51. A seventh row would take the shade below zero.
        const int shade = 255 - 50 * (cell / 8), hue = cell % 8;
        const int r = (hue & 1) || hue == 6 ? shade : shade / 4, g = (hue & 2) || hue == 7 ? shade : shade / 4,
                  b = (hue & 4) ? shade : shade / 4;
        surfaces.ColourSurface("srfColor" + std::to_string(cell), 16, 16, r, g, b);
    }
    // The sizes are those of the exit button, the three part buttons and the OK and Cancel pair.
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{46L, 18L}, std::pair{80L, 22L}})
        SizedButtonSurfaces(surfaces, w, h);
    GuiScriptWriter form;
    auto& main =
        form.Block("dialog", "dlgMain").Rect(0, 0, 262, 322).Text("surface_file", kPage).Text("surface", "srfBack");
    TextLine(main, "stbTitle", 12, 6, 200);
    SizedButton(main, kPage, "btnExit", 240, 6, 16, 16);
    TextLine(main, "stbExplain", 12, 30, 238);
    TextLine(main, "stbExplain2", 12, 50, 238);
    // The swatches take no input, so that the window's own presses pick
    // colours; the parts and the preview the window draws itself, on its back.
    for (int row = 0; row < 2; ++row) {
        // The two rows start at 77 and 117, and the arrows sit 6 lower at 83 and 123. The space
        // between the arrows stays free of components for what the window draws.
        const long y = 77 + 40 * row;
        const std::string type = row == 0 ? "A" : "B";
        PictureButton(surfaces, main, kPage, "btnLeft" + type + "Type", 26, y + 6, "PicListPrev");
        PictureButton(surfaces, main, kPage, "btnRight" + type + "Type", 213, y + 6, "PicListNext");
    }
    TextLine(main, "stbColorExplain", 12, 158, 238);
    // Which part the palette paints; the chosen one stands disabled.
    SizedButton(main, kPage, "btnMarkColor", 98, 180, 46, 18).Text("text", "Marca");
    // SizedButton hands back the button's block, so the caption is set on the button itself.
    SizedButton(main, kPage, "btnFrameColor", 148, 180, 46, 18).Text("text", "Marco");
    SizedButton(main, kPage, "btnBackgroundColor", 198, 180, 46, 18).Text("text", "Fondo");
    // Needs the same 32 cells as the colour loop above, since each panel names its surface by cell
    // number. Squares of 16 on a pitch of 19 leave gaps of 3. Cell 13 goes to x 98 + 95 = 193, y
    // 204 + 19 = 223, and the last one ends at y 277, above the buttons at 290.
    for (int cell = 0; cell < 32; ++cell)
        main.Child("panel", "pnlColor" + std::to_string(cell))
            .Rect(98 + 19 * (cell % 8), 204 + 19 * (cell / 8), 16, 16)
            .Text("surface_file", kPage)
            .Text("surface", "srfColor" + std::to_string(cell))
            .Text("enabled", "false");
    SizedButton(main, kPage, "btnOK", 46, 290, 80, 22);
    SizedButton(main, kPage, "btnCancel", 136, 290, 80, 22);
    // The resource page is written empty from a fresh writer; the surfaces and the form follow.
    return GuiScriptWriter().Write(GuiPagePath(folder, "GuildEmblemMaker.rsr")) &&
           surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "GuildEmblemMaker.frm"));
}

bool CommunityScriptWriter::WriteGuildWarehouse(const std::string& folder)
{
    constexpr const char* kBarPage = "GuildWarehouseBar.srf";
    constexpr const char* kAddonPage = "GuildWarehouseAddon.srf";
    GuiScriptWriter barSurfaces;
    barSurfaces.ColourSurface("srfBarBack", 190, 30, 24, 28, 40, 235);
    // The 30 x 20 set is for the numbered page buttons, the 18 x 18 one for the exit.
    SizedButtonSurfaces(barSurfaces, 30, 20);
    SizedButtonSurfaces(barSurfaces, 18, 18);
    GuiScriptWriter bar;
    auto& barMain = bar.Block("dialog", "dlgMain")
                        .Rect(412, 60, 190, 30)
                        .Text("surface_file", kBarPage)
                        .Text("surface", "srfBarBack");
    // Names and captions are shifted by one: btnAddon shows 1, btn1 shows 2 and btn2 shows 3. Go
    // by the name when looking for a button, not by its number. They stand 34 pixels apart, and
    // btnAll continues the row at 108.
    SizedButton(barMain, kBarPage, "btnAddon", 6, 5, 30, 20).Text("text", "1");
    SizedButton(barMain, kBarPage, "btn1", 40, 5, 30, 20).Text("text", "2");
    SizedButton(barMain, kBarPage, "btn2", 74, 5, 30, 20).Text("text", "3");
    // Every page at once: three leaves fanned on its face.
    PictureButton(barSurfaces, barMain, kBarPage, "btnAll", 108, 5, "PicWarehouseAll");
    SizedButton(barMain, kBarPage, "btnExit", 166, 6, 18, 18);

    // The pages 2 and 3 stand on the 32-slot bag's surfaces.
    GuiScriptWriter page;
    // The height must stay that of the bag's back, 31 + 8 * 40 + 10 = 361. A change to the bag's
    // width, row pitch or surface names has to be repeated here.
    auto& pageMain = page.Block("dialog", "dlgMain")
                         .Rect(0, 0, 190, 361)
                         .Text("surface_file", "32Bag.srf")
                         .Text("surface", "srfBagBack");
    // Same place as the bag's own close button, whose x is 190 - 26 = 164.
    pageMain.Child("button", "btnExit")
        .Rect(164, 5, 18, 18)
        .Text("surface_file", "32Bag.srf")
        .Text("surface_up", "srfBagExit")
        .Text("surface_down", "srfBagExit");

    GuiScriptWriter addonSurfaces;
    // Thirty higher than the plain page's 361, which makes room for the kolda row from y 33 to 53.
    // The dialog below has to keep the same 391.
    addonSurfaces.ColourSurface("srfBagBack", 190, 391, 24, 28, 40, 235);
    PictureSurface(addonSurfaces, "srfBagExit", "Game.rsr", GamePictureNamed(GamePictures(), "PicBagExit"));
    // The guild's kolda: a sunk field with the coin at its left, the sum written right of it.
    PictureSurface(addonSurfaces, "srfKoldaButton", "Game.rsr", GamePictureNamed(GamePictures(), "PicGuildKolda"));
    PictureSurface(addonSurfaces, "srfKoldaButtonFocus", "Game.rsr",
                   GamePictureNamed(GamePictures(), "PicGuildKoldaFocus"));
    GuiScriptWriter addon;
    auto& addonMain = addon.Block("dialog", "dlgMain")
                          .Rect(0, 0, 190, 391)
                          .Text("surface_file", kAddonPage)
                          .Text("surface", "srfBagBack");
    addonMain.Child("button", "btnExit")
        .Rect(164, 5, 18, 18)
        .Text("surface_file", kAddonPage)
        .Text("surface_up", "srfBagExit")
        .Text("surface_down", "srfBagExit");
    // The pressed face is the focus picture, so pressing the button while it has the focus changes
    // nothing in its look.
    addonMain.Child("button", "btnKolda")
        .Rect(19, 33, 130, 20)
        .Text("surface_file", kAddonPage)
        .Text("surface_up", "srfKoldaButton")
        .Text("surface_down", "srfKoldaButtonFocus")
        .Text("surface_focus", "srfKoldaButtonFocus");
    // The chain stops at the first file that fails, and the files before it stay on disk.
    return barSurfaces.Write(GuiPagePath(folder, kBarPage)) &&
           bar.Write(GuiPagePath(folder, "GuildWarehouseBar.frm")) &&
           page.Write(GuiPagePath(folder, "GuildWarehouse.frm")) &&
           addonSurfaces.Write(GuiPagePath(folder, kAddonPage)) &&
           addon.Write(GuiPagePath(folder, "GuildWarehouseAddon.frm"));
}

} // namespace vyr_dialogs_tools
