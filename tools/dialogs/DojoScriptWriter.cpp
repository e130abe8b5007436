/*
 * Builds the dojo's information, upgrade and uniform windows as script pages. Each method fills a
 * surfaces page and a form side by side and writes them at its end, which matters because
 * PictureButton adds surfaces while the form is being laid out. Pictures come from GamePictures by
 * name, and a name that is not in that table throws instead of returning false. The form's
 * components refer to surfaces by name through the page constant, so names and sizes have to stay
 * in step between the two halves of a method.
 */
#include "tools/dialogs/DojoScriptWriter.h"

#include <string>
#include <utility>

#include "tools/dialogs/GamePictureSet.h"
#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {
constexpr const char* kDojoInfoPage = "DojoInfo.srf";
} // namespace

// Stops at the first window that fails, so the later ones are then not written.
bool DojoScriptWriter::WriteDojoSet(const std::string& folder)
{
    return WriteDojoInfo(folder) && WriteDojoUpgrade(folder) && WriteDogi(folder);
}

// Writes three files, the resource page first. The surfaces page has to wait until the form is
// laid out, because the arrow buttons still add to it.
bool DojoScriptWriter::WriteDogi(const std::string& folder)
{
    constexpr const char* kPage = "Dogi.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfDogiBack", 320, 440, 28, 26, 40, 240);
    surfaces.ColourSurface("srfCharacterBackground", 220, 220, 60, 64, 90);
    // The palette's swatches are part of its ground: the window draws no cell of its own.
    PictureSurface(surfaces, "srfDogiBackground", "Game.rsr", GamePictureNamed(GamePictures(), "PicDogiPalette"));
    surfaces.ColourSurface("srfColorDiable", 154, 18, 20, 20, 24, 200);
    // These are the sizes of the SizedButton calls below: 16 by 16 for exit and help, 80 by 24 for
    // OK and cancel. Keep the two in step.
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{80L, 24L}})
        SizedButtonSurfaces(surfaces, w, h);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(352, 120, 320, 440)
                     .Text("surface_file", kPage)
                     .Text("surface", "srfDogiBack");
    TextLine(main, "stbTitle", 30, 2, 200);
    SizedButton(main, kPage, "btnExit", 298, 4, 16, 16);
    SizedButton(main, kPage, "btnHelp", 278, 4, 16, 16);
    TextLine(main, "stbPreviewDogi", 16, 44, 200);
    // Takes its size from the picture, 24 by 24, and adds the surfaces of its states to the page.
    // With the right arrow at 236 the pair stands 60 from either side of the 320 wide window.
    PictureButton(surfaces, main, kPage, "btnLeftArrow", 60, 250, "PicArrowLeft");
    PictureButton(surfaces, main, kPage, "btnRightArrow", 236, 250, "PicArrowRight");
    TextLine(main, "stbSetupDogi", 16, 306, 200);
    // OK spans 70 to 150 and cancel 170 to 250, so the pair is centred in the window.
    SizedButton(main, kPage, "btnOK", 70, 412, 80, 24);
    SizedButton(main, kPage, "btnCancel", 170, 412, 80, 24);
    // The uniform's pages name a resource file of their own; the demo's has no resources.
    GuiScriptWriter resources;
    return resources.Write(GuiPagePath(folder, "Dogi.rsr")) && surfaces.Write(GuiPagePath(folder, kPage)) &&
           form.Write(GuiPagePath(folder, "Dogi.frm"));
}

// Writes a surfaces page and a form, and unlike the other two windows no resource page.
bool DojoScriptWriter::WriteDojoUpgrade(const std::string& folder)
{
    constexpr const char* kPage = "DojoUpgrade.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfDojoUpgradeBack", 320, 390, 28, 26, 40, 240);
    // The number joins surface and picture: srfDojoLevel3 shows PicDojoLevel3. A fifth level needs
    // its own picture in GamePictures first, or the lookup throws.
    for (int level = 1; level <= 4; ++level)
        PictureSurface(surfaces, "srfDojoLevel" + std::to_string(level), "Game.rsr",
                       GamePictureNamed(GamePictures(), "PicDojoLevel" + std::to_string(level)));
    PictureSurface(surfaces, "srfNextArrow", "Game.rsr", GamePictureNamed(GamePictures(), "PicNextArrow"));
    // Both panels come in a left, a centre and a right piece of the same widths and differ in
    // height, 21 for the name and 50 for the guild points.
    for (const auto& [part, width] : {std::pair{"Left", 6L}, std::pair{"Center", 8L}, std::pair{"Right", 6L}}) {
        surfaces.ColourSurface(std::string("srfDojoName") + part, width, 21, 50, 44, 70, 235);
        surfaces.ColourSurface(std::string("srfNeedGuildPoint") + part, width, 50, 40, 38, 58, 235);
    }
    // 120 by 26 is the upgrade button's size, 16 by 16 that of exit and help.
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{120L, 26L}})
        SizedButtonSurfaces(surfaces, w, h);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(352, 150, 320, 390)
                     .Text("surface_file", kPage)
                     .Text("surface", "srfDojoUpgradeBack");
    TextLine(main, "stbTitle", 30, 2, 200);
    SizedButton(main, kPage, "btnExit", 298, 4, 16, 16);
    SizedButton(main, kPage, "btnHelp", 278, 4, 16, 16);
    TextLine(main, "stbDojoNameStatic", 16, 40, 80);
    TextLine(main, "stbDojoName", 100, 40, 200);
    TextLine(main, "stbDojoCurLevel", 40, 166, 80);
    TextLine(main, "stbDojoNextLevel", 210, 166, 80);
    TextLine(main, "stbNeedGuildPointStatic", 18, 186, 150);
    TextLine(main, "stbNeedGuildPoint", 170, 186, 110);
    TextLine(main, "stbConsumptionGuildPointStatic", 18, 210, 150);
    TextLine(main, "stbConsumptionGuildPoint", 170, 210, 110);
    TextLine(main, "stbNeedKoldaStatic", 18, 242, 150);
    TextLine(main, "stbNeedKoldaPoint", 170, 242, 110);
    TextLine(main, "stbConsumptionKoldaStatic", 18, 266, 150);
    TextLine(main, "stbNeedConsumptionKolda", 170, 266, 110);
    TextLine(main, "stbNeedItemStatic", 18, 308, 150);
    TextLine(main, "stbNeedItem", 170, 308, 90);
    // Centred: 100 + 120 / 2 = 160, half of the window's 320.
    SizedButton(main, kPage, "btnUpgrade", 100, 354, 120, 26);
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "DojoUpgrade.frm"));
}

// Lays both tabs' pages on one form over the same area, each starting at (20, 70), so they read
// properly only when one page's components show at a time.
bool DojoScriptWriter::WriteDojoInfo(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfDojoInfoBack", 320, 470, 26, 24, 38, 240);
    for (const auto& [part, width] : {std::pair{"Left", 6L}, std::pair{"Center", 8L}, std::pair{"Right", 6L}}) {
        surfaces.ColourSurface(std::string("srfGuildNotice") + part, width, 140, 40, 34, 52, 235);
        surfaces.ColourSurface(std::string("srfDuelPlayerBackLine") + part, width, 111, 36, 40, 60, 235);
    }
    // The tabs' height, 18, is that of the tab button below.
    TabSurfaces(surfaces, 18, {{52, 44, 70}, {120, 90, 150}, {80, 66, 104}});
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{130L, 22L}, std::pair{90L, 22L}})
        SizedButtonSurfaces(surfaces, w, h);

    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(352, 120, 320, 470)
                     .Text("surface_file", kDojoInfoPage)
                     .Text("surface", "srfDojoInfoBack");
    TextLine(main, "stbTitle", 30, 2, 200);
    SizedButton(main, kDojoInfoPage, "btnExit", 298, 4, 16, 16);
    SizedButton(main, kDojoInfoPage, "btnHelp", 278, 4, 16, 16);
    auto& tabs = main.Child("tabbutton", "TabButton")
                     .Rect(16, 28, 240, 18)
                     .Text("font_name", "Default")
                     .Number("font_height", 90);
    TabFaces(tabs, kDojoInfoPage, 100);

    // The information page: captions at the left, values at the right.
    TextLine(main, "stbDojoInfoStatic", 20, 70, 280);
    // Captions and values are paired by index, so a line must take the same place in both lists.
    const char* captions[] = {"stbDojoNameStatic",    "stbDojoLevelStatic",  "stbDojoAreaNameStatic",
                              "stbGuildNameStatic",   "stbGuildPointStatic", "stbPublicPeaceStatic",
                              "stbOskaruPlayerStatic"};
    const char* values[] = {"stbDojoName",   "stbDojoLevel",   "stbDojoAreaName", "stbGuildName",
                            "stbGuildPoint", "stbPublicPeace", "stbOskaruPlayer"};
    // The 7 is the length of both lists and has to grow with them. Rows step by 26 from 96, which
    // puts the last one at 96 + 26 * 6 = 252.
    for (int i = 0; i < 7; ++i) {
        TextLine(main, captions[i], 20, 96 + 26 * i, 120);
        TextLine(main, values[i], 146, 96 + 26 * i, 150);
    }
    // Stands on the row of the last value, y 252, and the next button on the notice's line, y 302.
    // Both use PicDojoWrite, so the second call finds its surfaces already there and adds none.
    PictureButton(surfaces, main, kDojoInfoPage, "btnOskaruPlayer", 280, 252, "PicDojoWrite");
    PictureButton(surfaces, main, kDojoInfoPage, "btnNotice", 280, 302, "PicDojoWrite");
    TextLine(main, "stbNoticeBarStatic", 20, 302, 150);
    TextLine(main, "stbNoticeDay", 176, 302, 100);
    main.Child("outputbox", "outputNotice")
        .Rect(24, 326, 272, 124)
        .Text("font_name", "Default")
        .Number("font_height", 90);

    // The battle page: the duel's defenders and challenger, then the dojo war's challenger.
    TextLine(main, "stbDuelDefence_PlayerStatic", 20, 70, 200);
    // The five defender rows end at 132 + 18 * 5 = 222, ten texels above this button.
    SizedButton(main, kDojoInfoPage, "btnAskDuel", 200, 232, 90, 22);
    TextLine(main, "stbDuelDefence_NameStatic", 34, 112, 100);
    TextLine(main, "stbDuelDefence_LevelStatic", 140, 112, 60);
    TextLine(main, "stbDuelDefence_RaceStatic", 204, 112, 80);
    // Rows are numbered from 0, as in stbDefencePlayerName_0 to _4. Their step of 18 is also the
    // height of the PicDojoPlayer button, so the buttons of neighbouring rows touch without
    // overlapping.
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        TextLine(main, "stbDefencePlayerName_" + n, 34, 132 + 18 * i, 100);
        TextLine(main, "stbDefencePlayerLevel_" + n, 140, 132 + 18 * i, 60);
        TextLine(main, "stbDefencePlayerRace_" + n, 204, 132 + 18 * i, 70);
        PictureButton(surfaces, main, kDojoInfoPage, "stbDefencePlayerButton_" + n, 278, 132 + 18 * i, "PicDojoPlayer");
    }
    TextLine(main, "stbDuelOffenceGuild_Static", 20, 272, 200);
    TextLine(main, "stbDuelOffenceGuild_NameStatic", 34, 294, 110);
    TextLine(main, "stbDuelOffenceGuild_Name", 150, 294, 150);
    TextLine(main, "stbDuelOffenceGuild_MasterStatic", 34, 316, 110);
    TextLine(main, "stbDuelOffenceGuild_Master", 150, 316, 150);
    TextLine(main, "stbScrambleOffenceGuild_Static", 20, 370, 200);
    TextLine(main, "stbScrambleOffenceGuild_NameStatic", 34, 392, 110);
    TextLine(main, "stbScrambleOffenceGuild_Name", 150, 392, 150);
    TextLine(main, "stbScrambleOffenceGuild_MasterStatic", 34, 414, 110);
    TextLine(main, "stbScrambleOffenceGuild_Master", 150, 414, 150);
    SizedButton(main, kDojoInfoPage, "btnAskScramble", 200, 438, 90, 22);
    // A new, unfilled writer gives the resource page. The three writes run in order and stop at
    // the first that fails.
    return GuiScriptWriter().Write(GuiPagePath(folder, "DojoAccount.rsr")) &&
           surfaces.Write(GuiPagePath(folder, kDojoInfoPage)) && form.Write(GuiPagePath(folder, "DojoInfo.frm"));
}

} // namespace vyr_dialogs_tools
