// The travel dialogs' scripts, written through the GUI script writer.
#include "tools/dialogs/TravelScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"
#include "tools/dialogs/SizedButtonScript.h"

#include "tools/guiscript/GuiScriptWriter.h"

#include <string>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

// Builds the script pages of three dialogs and writes them into one folder. Each dialog method
// fills one GuiScriptWriter with named surfaces and another with a tree of controls, then writes
// both as pages. The two are joined only by strings: a control names its page and surface, so a
// rename has to be made on both sides. The set runs in a fixed order and stops at the first method
// that returns false, which leaves the pages already written in place.
bool TravelScriptWriter::WriteTravelSet(const std::string& folder)
{
    return WriteWorldMap(folder) && WritePortal(folder) && WriteQuickTeleport(folder);
}

// All blocks are built in memory first, and the three pages are written at the end. The list
// inside the clipping window is taller than the window, and the scroll bar stands beside it as a
// child of dlgMain, so it is not cut or moved with the rows.
bool TravelScriptWriter::WriteQuickTeleport(const std::string& folder)
{
    // The window's back, its slots' panels (a chosen one lit) and its buttons.
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 400, 500, 20, 24, 38, 255);
    surfaces.ColourSurface("srfPanel", 350, 72, 34, 40, 60, 255);
    surfaces.ColourSurface("srfPanelDown", 350, 72, 120, 84, 40, 255);
    surfaces.ColourSurface("srfButton", 110, 30, 56, 64, 90, 255);
    surfaces.ColourSurface("srfClose", 16, 16, 150, 60, 50, 255);
    surfaces.ColourSurface("srfScrollLayout", 14, 400, 30, 34, 50, 255);
    surfaces.ColourSurface("srfScrollSlider", 14, 40, 150, 160, 190, 255);
    GuiScriptWriter form;
    // The return type has to be spelled out: with plain deduction the lambda would return a copy
    // of the block, and properties chained after the call would miss the real one.
    auto text = [](vyr_guiscript::GuiScriptBlock& block) -> vyr_guiscript::GuiScriptBlock& {
        return block.Text("font_name", "Default");
    };
    // The focus state repeats the up surface, so two surface names are enough for a button. A
    // caller that passes the same name twice gets a button that looks alike in all three states.
    auto button = [](vyr_guiscript::GuiScriptBlock& block, const char* up,
                     const char* down) -> vyr_guiscript::GuiScriptBlock& {
        return block.Text("surface_file", "QuickTeleport.srf")
            .Text("surface_up", up)
            .Text("surface_focus", up)
            .Text("surface_down", down);
    };
    // A slot's texts and icon let the click through to its panel.
    auto label = [&text](vyr_guiscript::GuiScriptBlock& block) -> vyr_guiscript::GuiScriptBlock& {
        return text(block).Bool("enabled", false).Bool("clipping", true);
    };
    // Centred on a 1024 x 768 screen: (1024 - 400) / 2 = 312 and (768 - 500) / 2 = 134. The size
    // equals that of srfBack.
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(312, 134, 400, 500)
                     .Text("surface_file", "QuickTeleport.srf")
                     .Text("surface", "srfBack");
    text(main.Child("staticbox", "stbTitle").Rect(16, 8, 300, 20)).Number("font_height", 110);
    ButtonCaption(button(main.Child("button", "btnClose").Rect(376, 8, 16, 16), "srfClose", "srfClose"), "X");
    // The window shows 400 of the list's 770 units, a little over five rows, which leaves 370 to
    // scroll.
    auto& clip = main.Child("dialog", "dlgClippingRect").Rect(16, 36, 350, 400).Bool("clipping", true);
    // The list and all it holds are cut to the clipping window as they scroll.
    auto& list = clip.Child("dialog", "dlgContentsScrolled").Rect(0, 0, 350, 770).Bool("clipping", true);
    // Slots count from 1 because the number becomes part of the control names, btnPanel1 to
    // btnPanel10. The list height of 770 is ten rows of 77, so another slot needs a taller list or
    // it is cut off.
    for (int i = 1; i <= 10; ++i) {
        // A row is a 72 high panel and a gap of 5. Slot 3 starts at 154, and slot 10 starts at 693
        // and ends at 765, inside the list.
        const int top = (i - 1) * 77;
        const std::string n = std::to_string(i);
        button(list.Child("button", "btnPanel" + n).Rect(0, top, 350, 72), "srfPanel", "srfPanelDown")
            .Bool("clipping", true);
        // The 48 high icon is centred in the 72 high panel by the offset of 12. It ends at x 56,
        // and the texts start 8 further on at 64.
        list.Child("panel", "pnlSlotIcon" + n).Rect(8, top + 12, 48, 48).Bool("enabled", false).Bool("clipping", true);
        label(list.Child("staticbox", "stbPosition" + n).Rect(64, top + 10, 280, 18));
        label(list.Child("staticbox", "stbDate" + n).Rect(64, top + 34, 280, 18));
        // This line lies between the position and date lines and overlaps both (22 to 40 against
        // 10 to 28 and 34 to 52), so a row is readable only with either this text or the other
        // two.
        label(list.Child("staticbox", "stbEmpty" + n).Rect(64, top + 22, 280, 18));
    }
    label(list.Child("staticbox", "stbDeadPosition").Rect(64, 52, 280, 16));
    label(list.Child("staticbox", "stbDeadDate").Rect(64, 52, 280, 16));
    // The bar has the clipping window's top and height, and starts at x 372, right of the window's
    // edge at 366. The zero button sizes leave it without arrow buttons. Bar and slider sizes
    // repeat those of srfScrollLayout and srfScrollSlider and should change together with them.
    main.Child("scrollbar", "scbScroll")
        .Rect(372, 36, 14, 400)
        .Number("slider_width", 14)
        .Number("slider_height", 40)
        .Number("button_width", 0)
        .Number("button_height", 0)
        .Text("surface_file", "QuickTeleport.srf")
        .Text("layout_surface", "srfScrollLayout")
        .Text("slider_surface", "srfScrollSlider");
    // Three buttons 110 wide with gaps of 16, so each x is 126 past the last. They start at 450,
    // below the list window's end at 436. Unlike btnClose, they get no caption in this script.
    for (const auto& [name, x] : {std::pair{"btnSave", 16}, std::pair{"btnMove", 142}, std::pair{"btnDelete", 268}})
        button(main.Child("button", name).Rect(x, 450, 110, 30), "srfButton", "srfButton");
    // Nothing is added to this writer, so the .rsr page carries no blocks. It is written first,
    // and the form last, once its surfaces are in place.
    const GuiScriptWriter empty;
    return empty.Write(GuiPagePath(folder, "QuickTeleport.rsr")) &&
           surfaces.Write(GuiPagePath(folder, "QuickTeleport.srf")) &&
           form.Write(GuiPagePath(folder, "QuickTeleport.frm"));
}

// Writes the portal map's three pages. The 512 x 512 root is centred on a 1024 x 768 screen, at
// 256 and 128, and the legend runs along its foot at y 480.
bool TravelScriptWriter::WritePortal(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfPortalMap", 64, 64, 70, 110, 70, 255);
    surfaces.ColourSurface("srfFearLandPortalMap", 64, 64, 90, 50, 60, 255);
    // The icons are pictures from Game.rsr, looked up by name. Each comes plain and with a Foc
    // twin; the legend panels below use the plain ones.
    PictureSurface(surfaces, "srfIconStartPoint", "Game.rsr", GamePictureNamed(GamePictures(), "PicMapHere"));
    PictureSurface(surfaces, "srfIconStartPointFoc", "Game.rsr", GamePictureNamed(GamePictures(), "PicMapHereFocus"));
    PictureSurface(surfaces, "srfIconCampPoint", "Game.rsr", GamePictureNamed(GamePictures(), "PicMapCamp"));
    PictureSurface(surfaces, "srfIconCampPointFoc", "Game.rsr", GamePictureNamed(GamePictures(), "PicMapCampFocus"));
    PictureSurface(surfaces, "srfIconTownPoint", "Game.rsr", GamePictureNamed(GamePictures(), "PicMapTown"));
    PictureSurface(surfaces, "srfIconTownPointFoc", "Game.rsr", GamePictureNamed(GamePictures(), "PicMapTownFocus"));
    // The size agrees with the 16 x 16 given to SizedButton for btnExit, which takes its surfaces
    // from this same page.
    SizedButtonSurfaces(surfaces, 16, 16);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(256, 128, 512, 512);
    SizedButton(main, "Portal.srf", "btnExit", 488, 8, 16, 16);
    main.Child("staticbox", "sttStartPoint").Rect(36, 480, 100, 16).Text("font_name", "Default");
    // One text serves two icons: the town icon at 140 and the camp icon at 158 stand side by side,
    // and the text starts at 176, just past them.
    main.Child("staticbox", "sttEnablePoint").Rect(176, 480, 140, 16).Text("font_name", "Default");
    main.Child("panel", "pnlStartPoint")
        .Rect(16, 480, 16, 16)
        .Text("surface_file", "Portal.srf")
        .Text("surface", "srfIconStartPoint");
    main.Child("panel", "pnlTownPoint")
        .Rect(140, 480, 16, 16)
        .Text("surface_file", "Portal.srf")
        .Text("surface", "srfIconTownPoint");
    main.Child("panel", "pnlCampPoint")
        .Rect(158, 480, 16, 16)
        .Text("surface_file", "Portal.srf")
        .Text("surface", "srfIconCampPoint");
    main.Child("combobox", "cbbSearchWorld").Rect(16, 8, 160, 20);
    const GuiScriptWriter empty;
    return empty.Write(GuiPagePath(folder, "Portal.rsr")) && surfaces.Write(GuiPagePath(folder, "Portal.srf")) &&
           form.Write(GuiPagePath(folder, "Portal.frm"));
}

// Writes two pairs of pages, WorldMapFocus and WorldMap. Every child of the form is placed at 0,
// 0, so the script settles sizes, fonts and surfaces but no layout; left as written, the controls
// would lie on top of each other in the top left corner.
bool TravelScriptWriter::WriteWorldMap(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 64, 64, 12, 16, 26, 255);
    // The landmark icon shapes by icon size; each landmark's picture is drawn in its shape.
    const long sides[] = {16, 24, 32, 48};
    // The names count from 1 while the array counts from 0: LandMarkSurface_1 is 16 wide and
    // LandMarkSurface_4 is 48. The loop bound has to follow the length of sides.
    for (int i = 0; i < 4; ++i)
        surfaces.ColourSurface("LandMarkSurface_" + std::to_string(i + 1), sides[i], sides[i], 255, 255, 255, 255);
    // The map panel's border: a band above and below, a side on each hand.
    for (const char* piece : {"srfFrameUL", "srfFrameUR", "srfFrameBL", "srfFrameBR"})
        surfaces.ColourSurface(piece, 6, 6, 90, 104, 140, 255);
    // Laid corner to corner, the pieces span 6 + 794 + 6 = 806 across and 6 + 593 + 6 = 605 down.
    // A change to the inner size means changing both bands or both sides.
    surfaces.ColourSurface("srfFrameUC", 794, 6, 90, 104, 140, 255);
    surfaces.ColourSurface("srfFrameBC", 794, 6, 90, 104, 140, 255);
    surfaces.ColourSurface("srfFrameLC", 4, 593, 90, 104, 140, 255);
    surfaces.ColourSurface("srfFrameRC", 4, 593, 90, 104, 140, 255);
    // The bottom row's check boxes: sunk wells, ticked while their marks are shown.
    PictureSurface(surfaces, "srfCheckUp", "Game.rsr", GamePictureNamed(GamePictures(), "PicMapCheckBox"));
    PictureSurface(surfaces, "srfCheckDown", "Game.rsr", GamePictureNamed(GamePictures(), "PicMapCheckBoxDown"));
    SizedButtonSurfaces(surfaces, 16, 16);
    // The groove's 140 x 14 and the thumb's 10 x 14 are repeated as the scroll bar's own size and
    // slider size further down.
    surfaces.ColourSurface("srfAlphaScrollLayout", 140, 14, 34, 40, 60, 255);
    surfaces.ColourSurface("srfAlphaScrollSlider", 10, 14, 220, 200, 120, 255);
    // The buses: a square per kind, brighter for the one a party member rides.
    const char* const busKinds[] = {"Human", "Vurevo", "Gumeri"};
    // These spellings go into the surface names unchanged, including the underscore in South_West,
    // so whatever looks a surface up has to use the same spelling.
    const char* const busWays[] = {"North", "NorthEast",  "East", "SouthEast",
                                   "South", "South_West", "West", "NorthWest"};
    // Rows follow the order of busKinds; a new kind needs an entry in both and a higher loop
    // bound.
    const long busColours[3][3] = {{230, 140, 40}, {60, 170, 230}, {150, 110, 220}};
    for (int kind = 0; kind < 3; ++kind)
        for (int state = 0; state < 2; ++state)
            for (const char* way : busWays) {
                const long* c = busColours[kind];
                // Kind 1 in state 0 gives srfBusVurevo_Normal_North in 60, 170, 230. In state 1
                // the colour is 255, 255, 120 for each kind, so only the name tells them apart.
                // The brackets round the choice of infix are needed, since + binds tighter than
                // ?:.
                surfaces.ColourSurface(std::string("srfBus") + busKinds[kind] + (state ? "_GetOn_" : "_Normal_") + way,
                                       12, 12, state ? 255 : c[0], state ? 255 : c[1], state ? 120 : c[2], 255);
            }
    // A dojo scramble's players (party, own side, enemy) and its seals (own side, enemy, nobody).
    surfaces.ColourSurface("srfCampParty", 8, 8, 120, 255, 120, 255);
    surfaces.ColourSurface("srfCampMyTeam", 8, 8, 80, 140, 255, 255);
    surfaces.ColourSurface("srfCampEnemy", 8, 8, 255, 70, 70, 255);
    // The seals repeat the player colours of their side, so own and enemy read the same for both;
    // only the nobody seal has a grey of its own.
    surfaces.ColourSurface("srfSeal_MyTeam", 14, 14, 80, 140, 255, 255);
    surfaces.ColourSurface("srfSeal_Enemy", 14, 14, 255, 70, 70, 255);
    surfaces.ColourSurface("srfSeal_NoTeam", 14, 14, 200, 200, 200, 255);
    // The overview's regions that lead into a zone: a pale veil over the region the pointer is on.
    GuiScriptWriter focus;
    for (const char* region : {"srfKelbriWest", "srfKelbriEast", "srfHorlen", "srfOrvaqarocks", "srfGlimGlim",
                               "srfMushNorth", "srfWestland", "srfMushSouth", "srfOrvaqarocksSouth", "srfLuLuMa"})
        focus.ColourSurface(region, 120, 90, 255, 250, 200, 90);
    // The focus pages go out before the map's form is built. If either fails, the method ends here
    // and neither WorldMap page is written.
    if (!GuiScriptWriter().Write(GuiPagePath(folder, "WorldMapFocus.rsr")) ||
        !focus.Write(GuiPagePath(folder, "WorldMapFocus.srf")))
        return false;
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    SizedButton(main, "WorldMap.srf", "ExitButton", 0, 0, 16, 16);
    main.Child("staticbox", "stbRegionName")
        .Rect(0, 0, 300, 20)
        .Text("font_name", "Default")
        .Number("font_height", 120);
    main.Child("staticbox", "stbRecommendedLevel").Rect(0, 0, 300, 16).Text("font_name", "Default");
    main.Child("staticbox", "stbTransparency").Rect(0, 0, 140, 16).Text("font_name", "Default");
    // The transparency slider: a dark groove and a light thumb that says where the value stands.
    main.Child("scrollbar", "scbAlphaScroll")
        .Rect(0, 0, 140, 14)
        .Number("slider_width", 10)
        .Number("slider_height", 14)
        .Number("button_width", 0)
        .Number("button_height", 0)
        .Text("surface_file", "WorldMap.srf")
        .Text("layout_surface", "srfAlphaScrollLayout")
        .Text("slider_surface", "srfAlphaScrollSlider");
    // Only the pressed state shows the ticked picture; focus and disabled both fall back to the
    // empty box.
    const auto check = [&main](const char* name) {
        main.Child("button", name)
            .Rect(0, 0, 14, 14)
            .Text("surface_file", "WorldMap.srf")
            .Text("surface_up", "srfCheckUp")
            .Text("surface_down", "srfCheckDown")
            .Text("surface_focus", "srfCheckUp")
            .Text("surface_disable", "srfCheckUp");
    };
    const auto label = [&main](const char* name, long w) {
        main.Child("staticbox", name).Rect(0, 0, w, 16).Text("font_name", "Default");
    };
    label("stbQuestInfo", 90);
    check("btnQuestInfoOnOff");
    label("stbTumoStone", 130);
    check("btnTumoStone");
    label("stbPortal", 60);
    check("btnPortal");
    label("stbBusRoute", 130);
    check("btnBusRoute");
    // Four boxes share the two guild labels that follow, one label for each guild pair.
    for (const char* guild : {"btnVisibleOurGuildMember", "btnVisibleOurGuildMemberMiniMap",
                              "btnVisibleOtherGuildMember", "btnVisibleOtherGuildMemberMiniMap"})
        check(guild);
    label("stbOurGuild", 150);
    label("stbOtherGuild", 150);
    // The search lists and the scan movies only take their places and fade with the map; nothing fills them here.
    for (const char* search : {"cbbSearchWorld", "cbbSearchZone", "cbbSearchCity", "cbbSearchNpc"})
        main.Child("combobox", search).Rect(0, 0, 140, 20).Text("font_name", "Default").Bool("visible", false);
    for (const char* movie : {"flaScanQuest", "flaScanNpc", "flaScanRader", "flaScanRaderRange"})
        main.Child("flash", movie).Rect(0, 0, 64, 64).Bool("visible", false);
    // Surfaces go first, so the form is written only when the page it refers to has been.
    return surfaces.Write(GuiPagePath(folder, "WorldMap.srf")) && form.Write(GuiPagePath(folder, "WorldMap.frm"));
}

} // namespace vyr_dialogs_tools
