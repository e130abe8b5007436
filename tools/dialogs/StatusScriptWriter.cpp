// The status panels' and dialogs' pages: flat colours, laid out where the
// panels and dialogs expect their components.
#include "tools/dialogs/StatusScriptWriter.h"

#include <iterator>
#include <string>
#include <utility>

#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"
#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptBlock;
using vyr_guiscript::GuiScriptWriter;

namespace {

// Binds a block to a surface on TargetStatus.srf and hands the same block back, so it can wrap a
// fresh Child call and still be chained or kept. The page name is fixed here, so blocks of the
// other forms have to name their own surface_file.
GuiScriptBlock& Surfaced(GuiScriptBlock& block, const char* surface)
{
    return block.Text("surface_file", "TargetStatus.srf").Text("surface", surface);
}

// Gives a text block the font the target panel's labels share. It returns the block, which is why
// a call can go on with text_style for the centred ones.
GuiScriptBlock& Texted(GuiScriptBlock& block)
{
    return block.Text("font_name", "Default").Number("font_height", 90);
}

// Blocks name their surface page through these two constants, while the closing Write calls of
// WriteStatusWindow and WritePlayerTitle spell the file names out. Rename a page in both places,
// or its form will point at a surface file that is no longer written.
constexpr const char* kStatusPage = "StatusWnd.srf";
constexpr const char* kTitlePage = "playertitle.srf";

} // namespace

// Fills two writers side by side: one collects the named surfaces, the other the blocks that refer
// to them by name. The link is only that text, so a surface's name has to match in both. A
// surface's first two numbers are its width and height and are kept equal to the Rect of the block
// that wears it, as with 240 by 72 for the dialog.
bool StatusScriptWriter::WriteTargetStatus(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfTargetBack", 240, 72, 26, 18, 22, 210);
    surfaces.ColourSurface("srfTargetGaugeBack", 170, 14, 50, 36, 40, 230);
    surfaces.ColourSurface("srfTargetLpGauge", 170, 14, 230, 40, 40);
    surfaces.ColourSurface("srfTargetEpGauge", 170, 8, 60, 120, 230);
    surfaces.ColourSurface("srfTargetLevelBack", 30, 16, 70, 60, 30, 220);
    surfaces.ColourSurface("srfTargetIconBack", 34, 34, 26, 18, 22, 210);
    surfaces.ColourSurface("srfTargetAggroLp", 30, 4, 230, 40, 40);
    surfaces.ColourSurface("srfTargetAggroEp", 30, 4, 60, 120, 230);
    GuiScriptWriter form;
    // Centred at the top of a 1024-wide screen, as the panel keeps itself.
    auto& main = Surfaced(form.Block("dialog", "dlgTargetStatus").Rect(392, 8, 240, 72), "srfTargetBack");
    // Starts at x 36 to clear the icon column on the left, which ends at 6 + 24 = 30, and stops at
    // 196, before the buttons at 216.
    Texted(main.Child("staticbox", "sttNickName").Rect(36, 4, 160, 16));
    Texted(main.Child("staticbox", "sttJobName").Rect(18, 41, 200, 14));
    // The gauge and its text are children of this back panel, so their Rects count from its
    // corner: 0, 0 in the panel is 36, 22 in the dialog. Moving the panel moves all three
    // together.
    auto& lp = Surfaced(main.Child("panel", "pnlTargetLpBack").Rect(36, 22, 170, 14), "srfTargetGaugeBack");
    Surfaced(lp.Child("progressbar", "pgbTargetLpGauge").Rect(0, 0, 170, 14), "srfTargetLpGauge");
    Texted(lp.Child("staticbox", "sttTargetLp").Rect(0, 0, 170, 14)).Text("text_style", "center");
    auto& ep = Surfaced(main.Child("panel", "pnlTargetEpBack").Rect(36, 40, 170, 8), "srfTargetGaugeBack");
    Surfaced(ep.Child("progressbar", "pgbTargetEpGauge").Rect(0, 0, 170, 8), "srfTargetEpGauge");
    // The text box is 14 high over a bar of 8, so it starts at -3: it stands out 3 above and,
    // ending at 11, 3 below, which keeps the numbers centred on the bar.
    Texted(ep.Child("staticbox", "sttTargetEp").Rect(0, -3, 170, 14)).Text("text_style", "center");
    // A button draws its face states, not a panel's surface: the menu's bars, the share's arrow.
    PictureButton(surfaces, main, "TargetStatus.srf", "btnMenuButton", 216, 4, "PicTargetMenu");
    PictureButton(surfaces, main, "TargetStatus.srf", "btnShareTargetButton", 216, 24, "PicTargetShare");
    // The icon column: 4 to 28, 32 to 48 and 50 to 66, all inside the dialog's height of 72.
    main.Child("panel", "pnlRaceIcon").Rect(6, 4, 24, 24);
    main.Child("panel", "pnlMobGrade").Rect(6, 32, 24, 16);
    main.Child("panel", "pnlNpcJob").Rect(6, 50, 24, 16);
    // The two marks and their text boxes use the same pair of 10 by 10 Rects, and the level box
    // below, 206 to 236 across, covers that corner too. Moving one of them means checking the
    // others.
    main.Child("panel", "pnlSelfattack").Rect(210, 52, 10, 10);
    main.Child("panel", "pnlfirstattack").Rect(222, 52, 10, 10);
    Texted(main.Child("staticbox", "stSelfattack").Rect(210, 52, 10, 10));
    Texted(main.Child("staticbox", "stfirstattack").Rect(222, 52, 10, 10));
    auto& level = Surfaced(main.Child("panel", "pnlPlayerLevel").Rect(206, 50, 30, 16), "srfTargetLevelBack");
    Texted(level.Child("staticbox", "stPlayerLevel").Rect(0, 0, 30, 16)).Text("text_style", "center");
    // The target of target sits beside the panel, outside it.
    Texted(form.Block("staticbox", "sttTargetName").Rect(687, 32, 120, 16));
    // Made on the form and not on the dialog, so its Rect uses the same coordinates as the
    // dialog's own: the dialog ends at 392 + 240 = 632, this begins 10 further on, and its right
    // edge at 676 stays clear of the name at 687.
    auto& icon = Surfaced(form.Block("panel", "pnlTargetIcon").Rect(642, 8, 34, 34), "srfTargetIconBack");
    icon.Child("panel", "btTargetIcon").Rect(2, 2, 30, 24);
    // Eight high to lie behind both thin bars: LP takes 26 to 30 and EP 30 to 34, which is the
    // icon panel's bottom edge.
    icon.Child("panel", "pnlTargetLpEdBarBack").Rect(2, 26, 30, 8);
    Surfaced(icon.Child("progressbar", "pgbTargetAggroLpGauge").Rect(2, 26, 30, 4), "srfTargetAggroLp");
    Surfaced(icon.Child("progressbar", "pgbTargetAggroEpGauge").Rect(2, 30, 30, 4), "srfTargetAggroEp");
    // The surface page goes first, and a failure there skips the form. A false result can
    // therefore leave the .srf on disk without its .frm; nothing is rolled back.
    return surfaces.Write(GuiPagePath(folder, "TargetStatus.srf")) &&
           form.Write(GuiPagePath(folder, "TargetStatus.frm"));
}

bool StatusScriptWriter::WriteStatusSet(const std::string& folder)
{
    // Runs the writers in order and stops at the first that fails, leaving the pages already
    // written in place. A new page belongs in this chain, or the set will be made without it. The
    // pet bars come from DialogScriptWriter, the rest from this class.
    return WriteTargetStatus(folder) && DialogScriptWriter::WritePetBars(folder) && WriteStatusWindow(folder) &&
           WritePlayerTitle(folder) && WriteGaugelPCInfoViewer(folder) && WritePartyMember(folder) &&
           WritePartyMenu(folder) && WriteVehicle(folder) && WriteGaugelMeasure(folder);
}

bool StatusScriptWriter::WriteGaugelMeasure(const std::string& folder)
{
    // Serves both as the surface_file of the blocks and as the name of the file written at the
    // end, so the two cannot drift apart.
    constexpr const char* kPage = "GaugelMeasureDlg.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfDetailBack", 200, 64, 20, 30, 24, 210);
    surfaces.ColourSurface("srfOffenceSplit", 120, 8, 240, 150, 60);
    surfaces.ColourSurface("srfDefenceSplit", 120, 8, 90, 200, 120);
    surfaces.ColourSurface("srfRateLabel", 40, 14, 60, 70, 64);
    GuiScriptWriter form;
    // The display covers the screen; its parts follow the target. It only shows, so it takes no
    // clicks: a click on the measured target reaches the world under it.
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768).Bool("enabled", false);
    main.Child("flash", "flaMeasureBg").Rect(0, 0, 800, 800);
    main.Child("flash", "flaMeasureDirect").Rect(0, 0, 800, 800);
    // The two rate labels have their real size here, 40 by 14 like srfRateLabel, but only a
    // starting place at 0, 0.
    main.Child("panel", "Pn_AttackRate").Rect(0, 0, 40, 14).Text("surface_file", kPage).Text("surface", "srfRateLabel");
    main.Child("panel", "Pn_DodgeRate").Rect(0, 0, 40, 14).Text("surface_file", kPage).Text("surface", "srfRateLabel");
    // A dialog of its own inside the full-screen one, so that moving it carries the whole read-out
    // along. The Rects below count from its corner and stay within 200 by 64.
    auto& box = main.Child("dialog", "dlgPhysicalEnergy")
                    .Rect(0, 0, 200, 64)
                    .Text("surface_file", kPage)
                    .Text("surface", "srfDetailBack");
    // The defence row is the offence row 32 lower: bars at 8 and 40, figures at 4 and 36. Each Bg
    // panel has the same Rect as its progress bar, so change the two together.
    box.Child("panel", "Pn_OffenceBg").Rect(40, 8, 120, 8);
    box.Child("panel", "Pn_DefenceBg").Rect(40, 40, 120, 8);
    box.Child("panel", "Pn_AttackEnergyName").Rect(4, 24, 192, 12);
    box.Child("panel", "Pn_EnergyOffece").Rect(164, 4, 32, 16);
    box.Child("panel", "Pn_EnergyDefence").Rect(164, 36, 32, 16);
    box.Child("progressbar", "Pgb_PhysicalOffence")
        .Rect(40, 8, 120, 8)
        .Text("surface_file", kPage)
        .Text("surface", "srfOffenceSplit");
    box.Child("progressbar", "Pgb_PhysicalDefence")
        .Rect(40, 40, 120, 8)
        .Text("surface_file", kPage)
        .Text("surface", "srfDefenceSplit");
    // The texts fit in the margins beside the bars, which run from 40 to 160: the left ones end at
    // 4 + 34 = 38 and the right ones go from 164 to 198, inside the box's 200.
    TextLine(box, "Stb_PhysicalOffence", 4, 4, 34);
    TextLine(box, "Stb_EnergyOffece", 164, 4, 34);
    TextLine(box, "Stb_PhysicalDefence", 4, 36, 34);
    TextLine(box, "Stb_EnergyDefence", 164, 36, 34);
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "GaugelMeasureDlg.frm"));
}

bool StatusScriptWriter::WriteVehicle(const std::string& folder)
{
    constexpr const char* kPage = "Vehicle.srf";
    GuiScriptWriter surfaces;
    // Neither the vehicle's reds nor the rider's blue: the ride's screens are checked by them.
    surfaces.ColourSurface("srfVehicleBack", 124, 62, 34, 40, 36, 230);
    surfaces.ColourSurface("srfFuelGaugeBack", 78, 10, 70, 66, 50);
    surfaces.ColourSurface("srfFuelGauge", 74, 6, 230, 190, 40);
    // The size in these names is the 20 by 20 given to SizedButton for btnStop and btnPower. A
    // change of button size has to reach the names and the surfaces as well.
    surfaces.ColourSurface("srfButtonUp20x20", 20, 20, 90, 90, 80);
    surfaces.ColourSurface("srfButtonDown20x20", 20, 20, 70, 70, 60);
    surfaces.ColourSurface("srfButtonFocus20x20", 20, 20, 110, 110, 100);
    GuiScriptWriter form;
    // Centred across a 1024-wide screen: (1024 - 124) / 2 = 450.
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(450, 578, 124, 62)
                     .Text("surface_file", kPage)
                     .Text("surface", "srfVehicleBack");
    // The get-off button shows its arrow down to the ground; the other two stay hidden.
    PictureSurface(surfaces, "srfGetOffUp", "Game.rsr", GamePictureNamed(GamePictures(), "PicVehicleGetOff"));
    PictureSurface(surfaces, "srfGetOffDown", "Game.rsr", GamePictureNamed(GamePictures(), "PicVehicleGetOffDown"));
    PictureSurface(surfaces, "srfGetOffFocus", "Game.rsr", GamePictureNamed(GamePictures(), "PicVehicleGetOffFocus"));
    // Four states are named but only three pictures are made: the disabled state borrows the up
    // face, so the button looks the same when it is disabled.
    main.Child("button", "btnStart")
        .Rect(88, 8, 30, 30)
        .Text("surface_file", kPage)
        .Text("surface_up", "srfGetOffUp")
        .Text("surface_down", "srfGetOffDown")
        .Text("surface_focus", "srfGetOffFocus")
        .Text("surface_disable", "srfGetOffUp");
    SizedButton(main, kPage, "btnStop", 4, 8, 20, 20);
    SizedButton(main, kPage, "btnPower", 4, 32, 20, 20);
    // Centred in the 124-wide dialog, since (124 - 74) / 2 = 25, and of the same 74 by 6 as
    // srfFuelGauge.
    main.Child("progressbar", "gaugeFuel")
        .Rect(25, 49, 74, 6)
        .Text("surface_file", kPage)
        .Text("surface", "srfFuelGauge");
    main.Child("flash", "flaEngineWorking").Rect(4, 4, 30, 30);
    // The .rsr is written from a fresh writer with no blocks in it; the button pictures above come
    // from Game.rsr instead. It is the first of the three, so if it fails neither of the others is
    // written.
    return GuiScriptWriter().Write(GuiPagePath(folder, "Vehicle.rsr")) && surfaces.Write(GuiPagePath(folder, kPage)) &&
           form.Write(GuiPagePath(folder, "Vehicle.frm"));
}

bool StatusScriptWriter::WritePartyMenu(const std::string& folder)
{
    constexpr const char* kPage = "PartyMenu.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfPartyMenuBack", 140, 20, 30, 24, 20, 220);
    surfaces.ColourSurface("srfPartyNameBackground", 120, 18, 30, 24, 20, 200);
    // Warm colours of their own: the world's figures and buildings are checked by theirs.
    surfaces.ColourSurface("srfButtonUp20x20", 20, 20, 90, 80, 60);
    surfaces.ColourSurface("srfButtonDown20x20", 20, 20, 130, 110, 60);
    surfaces.ColourSurface("srfButtonFocus20x20", 20, 20, 110, 100, 70);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 228, 140, 20)
                     .Text("surface_file", kPage)
                     .Text("surface", "srfPartyMenuBack");
    // The negative y puts the party's name above the dialog: the menu starts at 228 on the screen,
    // so the name starts at 210. From x 4 its 116 end at 120, the width of srfPartyNameBackground.
    TextLine(main, "stbPartyName", 4, -18, 116);
    // Each button its own mark on its face, in every state.
    for (const auto& [button, picture] :
         {std::pair{"btnFoldMenu", "PicPartyFold"}, std::pair{"btnSpreadMenu", "PicPartySpread"},
          std::pair{"btnMainMenu", "PicPartyMembers"}, std::pair{"btnDivideKolda", "PicPartyKolda"},
          std::pair{"btnDivideItem", "PicPartyItem"}, std::pair{"btnDungeon", "PicPartyDungeon"},
          std::pair{"btnSwitchMenu", "PicPartySwitch"}}) {
        // The surface's name is built from the picture's, so "PicPartyFold" becomes
        // "srfPicPartyFold". The same string then goes to the surface page and to the button's
        // states, which keeps them in step.
        const std::string face = std::string("srf") + picture;
        PictureSurface(surfaces, face, "Game.rsr", GamePictureNamed(GamePictures(), picture));
        // The Rect gives only a size here, as all seven buttons start at 0, 0. Side by side they
        // take 7 x 20 = 140, exactly the menu's width, so an eighth would need a wider dialog and
        // srfPartyMenuBack.
        main.Child("button", button)
            .Rect(0, 0, 20, 20)
            .Text("surface_file", kPage)
            .Text("surface_up", face)
            .Text("surface_down", face)
            .Text("surface_focus", face)
            .Text("surface_disable", face);
    }
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "PartyMenu.frm"));
}

bool StatusScriptWriter::WritePartyMember(const std::string& folder)
{
    constexpr const char* kPage = "PartyMember.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfPartyMemberBack", 150, 48, 30, 24, 20, 220);
    surfaces.ColourSurface("srfPartyMemberLp", 104, 8, 250, 110, 90);
    surfaces.ColourSurface("srfPartyMemberEp", 104, 6, 100, 190, 240);
    // This one, srfDeathPanel and srfWarning have the size of srfPartyMemberBack, so each covers a
    // whole member box when laid at its corner. If the box is resized, they have to follow.
    surfaces.ColourSurface("srfAbsentee", 150, 48, 10, 10, 10, 120);
    surfaces.ColourSurface("srfDeathPanel", 150, 48, 60, 0, 30, 140);
    surfaces.ColourSurface("srfPartyLeaderMark_for_MemberGui", 8, 8, 255, 170, 0);
    surfaces.ColourSurface("srfDeathMark_for_MemberGui", 8, 8, 150, 0, 60);
    surfaces.ColourSurface("srfTooFarMark_for_MemberGui", 8, 8, 150, 150, 150);
    surfaces.ColourSurface("srfWarning", 150, 48, 255, 140, 0, 90);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(10, 150, 150, 48)
                     .Text("surface_file", kPage)
                     .Text("surface", "srfPartyMemberBack");
    main.Child("panel", "TributaryPanel").Rect(2, 4, 16, 16);
    // The LP bar ends at y 34 and the EP bar runs from 36 to 42, both inside the 48-high box.
    // Their sizes repeat those of their surfaces.
    main.Child("progressbar", "LPGauge")
        .Rect(32, 26, 104, 8)
        .Text("surface_file", kPage)
        .Text("surface", "srfPartyMemberLp");
    main.Child("progressbar", "EPGauge")
        .Rect(32, 36, 104, 6)
        .Text("surface_file", kPage)
        .Text("surface", "srfPartyMemberEp");
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "PartyMember.frm"));
}

bool StatusScriptWriter::WriteGaugelPCInfoViewer(const std::string& folder)
{
    constexpr const char* kPage = "GaugelPCInfoViewer.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 160, 440, 22, 28, 44, 240);
    surfaces.ColourSurface("srfWeaponBack", 84, 36, 50, 56, 80);
    surfaces.ColourSurface("srfDefenceBack", 124, 36, 50, 56, 80);
    surfaces.ColourSurface("srfAccessaryBack", 124, 78, 50, 56, 80);
    surfaces.ColourSurface("srfSpecialBack", 84, 36, 50, 56, 80);
    surfaces.ColourSurface("srfCostumeBack", 124, 78, 50, 56, 80);
    // Makes the faces for 16 by 16 buttons, the size btnClose asks for below. The two sizes have
    // to agree.
    SizedButtonSurfaces(surfaces, 16, 16);
    GuiScriptWriter form;
    auto& main =
        form.Block("dialog", "dlgMain").Rect(0, 0, 160, 440).Text("surface_file", kPage).Text("surface", "srfBack");
    SizedButton(main, kPage, "btnClose", 138, 6, 16, 16);
    main.Child("staticbox", "stbDialogName")
        .Rect(10, 6, 120, 18)
        .Text("font_name", "Default")
        .Number("font_height", 110);
    // The headings are spaced by the height of the back that belongs under each: a step of 63
    // after the 36-high ones (38 to 101, 101 to 164, 265 to 328) and of 101 after the 78-high
    // accessory one (164 to 265). The last leaves 112 down to the window's edge for the costume
    // back.
    TextLine(main, "stbWeapon", 10, 38, 140);
    TextLine(main, "stbDefence", 10, 101, 140);
    TextLine(main, "stbAccesary", 10, 164, 140);
    TextLine(main, "stbSpecial", 10, 265, 140);
    TextLine(main, "stbCostume", 10, 328, 140);
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "GaugelPCInfoViewer.frm"));
}

bool StatusScriptWriter::WriteStatusWindow(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 280, 600, 22, 28, 44, 240);
    surfaces.ColourSurface("srfTabBack", 280, 548, 30, 36, 56, 255);
    surfaces.ColourSurface("srfPreviewBack", 132, 176, 14, 18, 30, 255);
    surfaces.ColourSurface("srfMixGauge", 260, 10, 90, 220, 120, 255);
    TabSurfaces(surfaces, 20);
    // One set of faces for each size of SizedButton in this window: help and close, the title
    // button, and the wide expand and reduce bars. A button of another size needs its pair added
    // here. The L on each number keeps all the pairs one type, which the braced list requires.
    for (const auto& [w, h] : {std::pair{18L, 18L}, std::pair{58L, 18L}, std::pair{240L, 20L}})
        SizedButtonSurfaces(surfaces, w, h);

    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(40, 60, 280, 600)
                     .Text("surface_file", kStatusPage)
                     .Text("surface", "srfBack");
    TextLine(main, "stbTitle", 10, 6, 200);
    SizedButton(main, kStatusPage, "btnHelp", 232, 4, 18, 18);
    SizedButton(main, kStatusPage, "btnClose", 256, 4, 18, 18);
    // Four tabs of 66 fill the width of 264, one for each of the four page dialogs made below. The
    // row ends at y 48, just above the pages at 52.
    TabFaces(main.Child("tabbutton", "tabStatus").Rect(8, 28, 264, 20).Text("font_name", "Default"), kStatusPage, 66);
    // Makes a tab's page. All pages get the same Rect, filling the window under the tabs (52 + 548
    // = 600), so they lie on top of one another. The return type is written out because a lambda
    // would otherwise return by value, and children added to a copy would never reach the form.
    const auto root = [&](const char* name) -> GuiScriptBlock& {
        return main.Child("dialog", name)
            .Rect(0, 52, 280, 548)
            .Text("surface_file", kStatusPage)
            .Text("surface", "srfTabBack");
    };

    auto& avatar = root("dlgAvatar");
    // The slots' frames and the picture's back, under the slot layers that the attribute label paints; they take
    // no mouse input, so presses on a slot reach the tab.
    const long slots[][2] = {{165, 231}, {165, 273}, {165, 105}, {165, 147}, {165, 189}, {66, 273},
                             {118, 273}, {20, 105},  {20, 147},  {20, 189},  {20, 231},  {20, 273},
                             {207, 105}, {207, 147}, {207, 189}, {207, 231}, {207, 273}};
    // Each slot's back shows faint what it takes, in the slots' order above.
    const char* const takes[] = {"Weapon", "SubWeapon", "Jacket",    "Pants",     "Boots",    "Gaugel",
                                 "Quest",  "Necklace",  "Earring",   "Earring",   "Ring",     "Ring",
                                 "Dogi",   "Hair",      "Accessory", "Accessory", "Accessory"};
    // The two arrays are matched by index, so a slot added without its kind stops the build
    // instead of reading past the end. Only the counts are compared: the order is still kept by
    // hand, as in entry 5, where the slot at 66, 273 takes "Gaugel".
    static_assert(std::size(takes) == std::size(slots));
    for (const char* what : {"Weapon", "SubWeapon", "Jacket", "Pants", "Boots", "Gaugel", "Quest", "Necklace",
                             "Earring", "Ring", "Dogi", "Hair", "Accessory"})
        PictureSurface(surfaces, std::string("srfSlotBack") + what, "Game.rsr",
                       GamePictureNamed(GamePictures(), std::string("PicEquip") + what));
    // Panels are numbered from 0 to 16 in the order of the slots array, so reordering it renames
    // them. Their surfaces come from the loop above, which makes each kind once although rings,
    // earrings and accessories fill several slots; a new kind has to be listed there too.
    for (std::size_t i = 0; i < std::size(slots); ++i)
        avatar.Child("panel", "pnlSlotBack" + std::to_string(i))
            .Rect(slots[i][0], slots[i][1], 32, 32)
            .Text("surface_file", kStatusPage)
            .Text("surface", std::string("srfSlotBack") + takes[i])
            .Bool("enabled", false);
    // A gap between a title and its value, so a title as wide as its box does not run into it.
    const auto pair = [&](const std::string& name, long x, long y, long titleWidth, long valueWidth) {
        TextLine(avatar, name + "Title", x, y, titleWidth);
        // The gap is taken from the value and not added to the whole, so the right edge stays at x
        // + titleWidth + valueWidth. For sttName the title runs from 10 to 60 and the value from
        // 66 to 160.
        TextLine(avatar, name, x + titleWidth + 6, y, valueWidth - 6);
    };
    pair("sttName", 10, 8, 50, 100);
    pair("sttLevel", 170, 8, 44, 56);
    pair("sttClass", 10, 26, 50, 100);
    pair("sttAP", 170, 26, 44, 56);
    // Laid out by hand and not through pair, because the title's value shares its row with a
    // button: 10 to 60, 60 to 210, then the button from 214 to 272.
    TextLine(avatar, "sttCharTitle", 10, 44, 50);
    TextLine(avatar, "sttCharActiveTitle", 60, 44, 150);
    SizedButton(avatar, kStatusPage, "btnCharTitle", 214, 42, 58, 18);
    TextLine(avatar, "sttLP", 10, 62, 128);
    TextLine(avatar, "sttEP", 142, 62, 128);
    TextLine(avatar, "sttEXP_Cur", 10, 78, 128);
    TextLine(avatar, "sttEXP_Max", 142, 78, 128);
    // The preview's turning controls: the drag area over it, the two spins under it.
    avatar.Child("button", "btnCharDrag").Rect(64, 110, 92, 130);
    PictureButton(surfaces, avatar, kStatusPage, "btnLeftSpin", 44, 254, "PicSpinLeft");
    PictureButton(surfaces, avatar, kStatusPage, "btnRightSpin", 156, 254, "PicSpinRight");
    // The left titles are the longer ones ("Constitución", "Defensa fís."): their column is the wider.
    pair("sttSTR", 10, 316, 84, 50);
    // The right column starts at 150, after the left values end at 10 + 84 + 50 = 144, and itself
    // ends at 270 in a page of 280. Rows are 18 apart, with a step of 24 before the attack rows to
    // set them off from the attributes.
    pair("sttDEX", 150, 316, 70, 50);
    pair("sttCON", 10, 334, 84, 50);
    pair("sttENG", 150, 334, 70, 50);
    pair("sttSOL", 10, 352, 84, 50);
    pair("sttFOC", 150, 352, 70, 50);
    pair("sttPhysicalAttack", 10, 376, 84, 50);
    pair("sttEnergyAttack", 150, 376, 70, 50);
    pair("sttPhysicalDefence", 10, 394, 84, 50);
    pair("sttEnergyDefence", 150, 394, 70, 50);
    pair("sttPhysicalCritical", 10, 412, 84, 50);
    pair("sttEnergyCritical", 150, 412, 70, 50);
    pair("sttAttackRate", 10, 430, 84, 50);
    pair("sttDodgeRate", 150, 430, 70, 50);
    TextLine(avatar, "sttAttrTitle", 10, 456, 70);
    avatar.Child("panel", "pnlBattleAttr").Rect(84, 454, 20, 20);

    auto& honor = root("dlgHonor");
    // Expand and reduce share one Rect, so one can take the other's place without the bar moving.
    // The second section below starts at the same spot: this page sets the sizes but does not
    // stack the sections.
    SizedButton(honor, kStatusPage, "btnHonorExpand", 20, 10, 240, 20);
    SizedButton(honor, kStatusPage, "btnHonorReduce", 20, 10, 240, 20);
    honor.Child("htmlbox", "htmlHonor").Rect(50, 36, 220, 100);
    SizedButton(honor, kStatusPage, "btnRankBattleExpand", 20, 10, 240, 20);
    SizedButton(honor, kStatusPage, "btnRankBattleReduce", 20, 10, 240, 20);
    honor.Child("htmlbox", "htmlRankBattle").Rect(50, 36, 220, 120);

    auto& technic = root("dlgTechnic");
    SizedButton(technic, kStatusPage, "btnQuiboExpand", 20, 10, 240, 20);
    SizedButton(technic, kStatusPage, "btnQuiboReduce", 20, 10, 240, 20);
    // A dialog of its own groups the mix details, so they can be moved or hidden as one under the
    // bar. Its children count from its corner: names and values split the 260 into two halves of
    // 130, and the last box ends at 310 of 320.
    auto& mix = technic.Child("dialog", "dlgQuiboMix").Rect(10, 36, 260, 320);
    TextLine(mix, "stbMixlevel", 0, 0, 130);
    TextLine(mix, "stbMixLevelData", 130, 0, 130);
    TextLine(mix, "stbMixExp", 0, 20, 130);
    TextLine(mix, "stbMixExpData", 130, 20, 130);
    mix.Child("progressbar", "pgbMixExpData")
        .Rect(0, 42, 260, 10)
        .Text("surface_file", kStatusPage)
        .Text("surface", "srfMixGauge");
    TextLine(mix, "stbNormalMix", 0, 62, 260);
    TextLine(mix, "stbNormalRequireGuide", 0, 82, 260);
    mix.Child("htmlbox", "htmlNormalGuide").Rect(0, 102, 260, 80);
    TextLine(mix, "stbSpecialMix", 0, 190, 260);
    TextLine(mix, "stbSpecialRequireGuide", 0, 210, 260);
    mix.Child("htmlbox", "htmlSpecialGuide").Rect(0, 230, 260, 80);

    auto& stats = root("dlgStats");
    // The values' column is wide enough that no value wraps onto the next name's line; the line
    // space is the tab's own, so the boxes count the lines that fit as they draw them.
    stats.Child("outputbox", "outputDisplayStatsName")
        .Rect(2, 10, 210, 520)
        .Text("font_name", "Default")
        .Number("interval", 3);
    // Begins where the names end, 2 + 210 = 212, and reaches the page's edge at 280. Top, height,
    // font and interval have to equal those of the names' box, since a value is matched to its
    // name only by standing on the same line.
    stats.Child("outputbox", "outputDisplayStatsValue")
        .Rect(212, 10, 68, 520)
        .Text("font_name", "Default")
        .Number("interval", 3);

    return surfaces.Write(GuiPagePath(folder, "StatusWnd.srf")) && form.Write(GuiPagePath(folder, "StatusWnd.frm"));
}

bool StatusScriptWriter::WritePlayerTitle(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 312, 470, 22, 28, 44, 240);
    surfaces.ColourSurface("srfTitleBackSpace", 274, 19, 40, 46, 66);
    // The same 274 by 19 as srfTitleBackSpace, so the highlight covers a list row exactly. Change
    // both together.
    surfaces.ColourSurface("srfTitleListFoc", 274, 19, 30, 90, 150);
    surfaces.ColourSurface("TitleEffectHeadLine", 290, 16, 60, 66, 84);
    surfaces.ColourSurface("srfEffectInfoPanelLeft", 6, 90, 70, 80, 110);
    surfaces.ColourSurface("srfEffectInfoPanelCenter", 8, 90, 34, 40, 60);
    surfaces.ColourSurface("srfEffectInfoPanelRight", 6, 90, 70, 80, 110);
    surfaces.ColourSurface("srfScrollLayout", 10, 60, 60, 66, 84);
    surfaces.ColourSurface("srfScrollSlider", 10, 20, 240, 200, 90);
    SizedButtonSurfaces(surfaces, 16, 16);

    GuiScriptWriter form;
    // Centred across a 1024-wide screen: (1024 - 312) / 2 = 356.
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(356, 140, 312, 470)
                     .Text("surface_file", kTitlePage)
                     .Text("surface", "srfBack");
    TextLine(main, "sttDialogTitle", 16, 10, 200);
    SizedButton(main, kTitlePage, "btnHelp", 266, 8, 16, 16);
    SizedButton(main, kTitlePage, "ExitButton", 288, 8, 16, 16);
    // With the button sizes at 0 the bar has no end buttons, only its track and slider. The
    // slider's 10 by 20 is the size of srfScrollSlider. The bar ends at y 335, above the apply row
    // at 343.
    main.Child("scrollbar", "scbTitleScroll")
        .Rect(298, 40, 10, 295)
        .Number("slider_width", 10)
        .Number("slider_height", 20)
        .Number("button_width", 0)
        .Number("button_height", 0)
        .Text("surface_file", kTitlePage)
        .Text("layout_surface", "srfScrollLayout")
        .Text("slider_surface", "srfScrollSlider");
    // Hidden from the start, and so given no surfaces or slider sizes. Showing it would mean
    // adding them as for the bar above.
    main.Child("scrollbar", "scbEffectScroll").Rect(298, 365, 10, 90).Bool("visible", false);
    TextLine(main, "sttApply", 158, 345, 60);
    // PictureButton returns the button's block, which lets the toggle mode be set on it here: the
    // button then keeps its pressed state between clicks.
    PictureButton(surfaces, main, kTitlePage, "btnApply", 220, 343, "PicTitleApply").Bool("togglemode", true);
    // Ends at 26 + 270 = 296, just left of the effect scroll bar at 298, so the text would not run
    // under that bar if it were shown.
    main.Child("outputbox", "EffecteContent").Rect(26, 372, 270, 76).Text("font_name", "Default");
    return surfaces.Write(GuiPagePath(folder, "playertitle.srf")) && form.Write(GuiPagePath(folder, "playertitle.frm"));
}

} // namespace vyr_dialogs_tools
