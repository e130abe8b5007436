/*
 * Builds three GUI pages, each as a pair of files: a .srf with the surfaces and a .frm with the
 * widgets that wear them. Each method fills one writer per file and writes both at its end, so a
 * failed surface file leaves the form unwritten and the method returns false. The two halves meet
 * by text alone: a widget names its page in surface_file and its picture in surface, so a surface
 * renamed on one side must be renamed on the other. The methods share no state and can run in any
 * order.
 */
#include "tools/dialogs/AltarScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"

#include <string>

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {
// Both the file name the surfaces are written under and the name each widget looks them up by.
constexpr const char* kAltarPage = "Altar.srf";
// Drops and right clicks go to the dialog itself: the slot frames and lights let them through.
// The seven slots' places on the back (the larger of the two layouts, so a
// light covers either size of icon).
constexpr int kSlots[7][2] = {{156, 84}, {275, 81}, {347, 176}, {325, 294}, {217, 343}, {115, 286}, {85, 184}};
} // namespace

bool AltarScriptWriter::WriteAltar(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfAltarBack", 480, 470, 28, 22, 44);
    // Each slot a round socket the ball sits in.
    PictureSurface(surfaces, "srfAltarSlot", "Game.rsr", GamePictureNamed(GamePictures(), "PicAltarSocket"));
    surfaces.ColourSurface("srfAltarLight", 42, 42, 250, 210, 90, 160);
    surfaces.ColourSurface("srfAltarInputBack", 440, 30, 50, 40, 70);
    surfaces.ColourSurface("srfAltarInput", 250, 22, 16, 14, 24);
    surfaces.ColourSurface("srfAltarExit", 18, 18, 150, 60, 60);
    // The same 80 by 24 that btnOK is given below; the two sizes have to change together.
    SizedButtonSurfaces(surfaces, 80, 24);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(20, 100, 480, 470)
                     .Text("surface_file", kAltarPage)
                     .Text("surface", "srfAltarBack");
    // The number in the name is the index into kSlots, so slot i and light i share one rectangle.
    for (int i = 0; i < 7; ++i)
        main.Child("panel", "pnlSlot" + std::to_string(i))
            .Rect(kSlots[i][0], kSlots[i][1], 42, 42)
            .Text("surface_file", kAltarPage)
            .Text("surface", "srfAltarSlot")
            .Bool("enabled", false);
    for (int i = 0; i < 7; ++i)
        main.Child("panel", "pnlLight" + std::to_string(i))
            .Rect(kSlots[i][0], kSlots[i][1], 42, 42)
            .Text("surface_file", kAltarPage)
            .Text("surface", "srfAltarLight")
            .Bool("enabled", false);
    // The input strip covers y 420 to 450, clear of the lowest slot, which ends at 343 + 42 = 385.
    // The label, the input box (x 120 to 370) and the button (x 376 to 456) are laid over it in
    // form coordinates, so moving the strip means moving them too.
    main.Child("panel", "pnlInputBack")
        .Rect(20, 420, 440, 30)
        .Text("surface_file", kAltarPage)
        .Text("surface", "srfAltarInputBack")
        .Bool("enabled", false);
    TextLine(main, "sttInputText", 28, 426, 90);
    main.Child("inputbox", "inKeyword")
        .Rect(120, 424, 250, 22)
        .Text("surface_file", kAltarPage)
        .Text("surface", "srfAltarInput");
    SizedButton(main, kAltarPage, "btnOK", 376, 423, 80, 24).Text("text", "Invocar");
    // One surface serves all three states, so the button looks the same whether up, pressed or
    // focused.
    main.Child("button", "btnExit")
        .Rect(452, 10, 18, 18)
        .Text("surface_file", kAltarPage)
        .Text("surface_up", "srfAltarExit")
        .Text("surface_down", "srfAltarExit")
        .Text("surface_focus", "srfAltarExit")
        .Text("text", "X");
    return surfaces.Write(GuiPagePath(folder, kAltarPage)) && form.Write(GuiPagePath(folder, "Altar.frm"));
}

bool AltarScriptWriter::WriteDjinnLines(const std::string& folder)
{
    constexpr const char* kPage = "ZRXDialog.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfZRXDialogBack", 520, 40, 40, 24, 70);
    GuiScriptWriter form;
    // Placed by the dialog; the bands let clicks through to the world.
    for (const char* n : {"1", "2"}) {
        // Bands and texts are blocks of their own, not children of a dialog, so each is positioned
        // separately; the rectangles here give just their size.
        form.Block("panel", std::string("pnlDialog") + n)
            .Rect(0, 0, 520, 40)
            .Text("surface_file", kPage)
            .Text("surface", "srfZRXDialogBack")
            .Bool("enabled", false);
        // As large as its band, so once both stand at the same place the centred line falls in the
        // middle of it.
        form.Block("staticbox", std::string("sttDialog") + n)
            .Rect(0, 0, 520, 40)
            .Text("font_name", "Default")
            .Number("font_height", 110)
            .Text("text_style", "center")
            .Number("text_color_red", 255)
            .Number("text_color_green", 236)
            .Number("text_color_blue", 160)
            .Bool("enabled", false);
    }
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "ZRXDialog.frm"));
}

// The page holds two views in one frame, a menu to pick from and a single item to confirm. They
// overlap and nothing in the form hides either, so the code that shows one has to hide the other.
bool AltarScriptWriter::WriteRewardChoice(const std::string& folder)
{
    constexpr const char* kPage = "ZRXReward.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfZRXRewardBack", 340, 260, 30, 24, 52);
    surfaces.ColourSurface("srfZRXRewardMenu", 292, 114, 48, 38, 84);
    surfaces.ColourSurface("srfZRXRewardItem", 292, 150, 48, 38, 84);
    surfaces.ColourSurface("srfZRXRewardDlgListFoc", 284, 25, 120, 80, 40);
    SizedButtonSurfaces(surfaces, 90, 24);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 0, 340, 260)
                     .Text("surface_file", kPage)
                     .Text("surface", "srfZRXRewardBack");
    TextLine(main, "sttTime", 26, 16, 200);
    main.Child("panel", "pnlSelectMenu")
        .Rect(22, 44, 292, 114)
        .Text("surface_file", kPage)
        .Text("surface", "srfZRXRewardMenu")
        .Bool("enabled", false);
    // Starts 2 units right of the menu panel, which ends at 22 + 292 = 314, and matches its height
    // of 114.
    main.Child("scrollbar", "scbScroll").Rect(316, 44, 12, 114);
    // Centred in the 340 wide dialog: (340 - 90) / 2 = 125. It crosses both item buttons below,
    // which sit on the same row but belong to the other view.
    SizedButton(main, kPage, "btnSelectMenuBack", 125, 220, 90, 24);
    main.Child("panel", "pnlSelectItem")
        .Rect(22, 44, 292, 150)
        .Text("surface_file", kPage)
        .Text("surface", "srfZRXRewardItem")
        .Bool("enabled", false);
    // The line runs from x 30 to 306, so its middle, 168, is also the panel's: 22 + 292 / 2.
    TextLine(main, "sttItemName", 30, 134, 276).Text("text_style", "center");
    TextLine(main, "sttItemText", 30, 164, 276).Text("text_style", "center");
    // This pair is centred as a whole, with 70 units free on the left and 340 - 270 = 70 on the
    // right.
    SizedButton(main, kPage, "btnSelectItemOK", 70, 220, 90, 24);
    SizedButton(main, kPage, "btnSelectItemCancel", 180, 220, 90, 24);
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "ZRXReward.frm"));
}

} // namespace vyr_dialogs_tools
