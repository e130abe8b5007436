// The lobby screens' scripts, written through the GUI script writer.
#include "tools/dialogs/LobbyScriptWriter.h"

#include <filesystem>
#include <string>
#include <utility>

#include "tools/dialogs/GamePictureSet.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/guiscript/GuiTexturePageWriter.h"

namespace vyr_dialogs_tools {

namespace {

using vyr_guiscript::GuiScriptBlock;
using vyr_guiscript::GuiScriptWriter;
using vyr_guiscript::GuiTexturePageWriter;

// The grey of the login screen's buttons, under a page's text buttons.
void ButtonSurface(GuiScriptWriter& surfaces, long width, long height)
{
    // The name is fixed, so a page has one such surface, made in the size of its text buttons.
    // TextButton refers to it by that name.
    surfaces.ColourSurface("srfButton", width, height, 90, 90, 110, 255);
}

// The page passed as surfaceFile must be one that ButtonSurface was called for. The button has no
// size yet: callers chain Rect on the returned block.
GuiScriptBlock& TextButton(GuiScriptBlock& parent, const char* name, const char* surfaceFile)
{
    return parent.Child("button", name).Text("surface_file", surfaceFile).Text("surface_up", "srfButton");
}

// The character's turn buttons under it, an arc ending in its head each way; the screen places them.
void TurnButtons(GuiScriptWriter& surfaces, GuiScriptBlock& main, const char* page)
{
    // Each call is handed both writers, the surface page and the dialog, along with the name of
    // that page, so page must be the file that surfaces is later written to. The pictures come
    // from "Lobby.rsr", and 0, 0 is no more than a starting place.
    PictureButton(surfaces, main, page, "LeftRotButton", 0, 0, "PicLobbyTurnLeft", LobbyPictures(), "Lobby.rsr");
    PictureButton(surfaces, main, page, "RightRotButton", 0, 0, "PicLobbyTurnRight", LobbyPictures(), "Lobby.rsr");
}

// The lobby's own texture page, which the lobby stage loads for its dialogs:
// the sort markers, a yellow arrow up and a blue arrow down, 10 by 8 texels
// each in a 12 by 10 cell, clear around them, and the lobby's pictures.
bool WriteLobbyResources(const std::string& folder)
{
    GuiTexturePageWriter page(24, 10);
    for (int row = 0; row < 8; ++row) {
        // Integer division turns the row into half the arrow's width: for the upward one row 0
        // gives 0, row 3 gives 20 / 8 = 2 and row 7 gives 5, so its base runs from 6 - 5 = 1 to 6
        // + 5 = 11. The downward arrow uses the same steps in reverse order, around 18, the middle
        // of the second cell.
        const int up = (row + 1) * 5 / 8, down = (8 - row) * 5 / 8;
        page.Fill(6 - up, 1 + row, 6 + up, 2 + row, 255, 220, 120);
        page.Fill(18 - down, 1 + row, 18 + down, 2 + row, 120, 180, 255);
    }
    GuiScriptWriter rsr;
    // "SortArrows" is the name under which WriteServerSelect's two arrow surfaces look up the
    // texture, so it has to stay the same in both places.
    rsr.Resource("SortArrows", "sort_arrows.png");
    // With an empty folder the path would begin with "/texture" and point at the root of the file
    // system; the dot keeps it in the working directory.
    const std::string root = folder.empty() ? std::string(".") : folder;
    // WriteGamePictures is given rsr too, so the resource page is written after it and not before.
    // If the texture or a picture fails, "Lobby.rsr" is not written by this call.
    return page.Write(root + "/texture/gui/sort_arrows.png") && WriteGamePictures(folder, LobbyPictures(), rsr) &&
           rsr.Write(vyr_guiscript::GuiPagePath(folder, "Lobby.rsr"));
}

} // namespace

// This is the method that writes the shared lobby resources. WriteCharSelecter, WriteCharMakePart
// and the screens with turn buttons name "Lobby.rsr" in their surfaces but do not write it, so a
// folder needs this call as well for their pictures.
bool LobbyScriptWriter::WriteServerSelect(const std::string& folder)
{
    if (!WriteLobbyResources(folder))
        return false;
    GuiScriptWriter surfaces;
    // The last four numbers are the arrow's edges in the texture: 1 to 11 across for the first
    // cell and 13 to 23 for the second, which starts at 12. They must follow any change to the
    // cells in WriteLobbyResources.
    surfaces.Surface("srfUpArrow", "Lobby.rsr", "SortArrows", 0, 0, 10, 8, {1, 1, 11, 9});
    surfaces.Surface("srfDownArrow", "Lobby.rsr", "SortArrows", 0, 0, 10, 8, {13, 1, 23, 9});
    // The three bars for a list line share one size and grow more opaque from focus (96) through
    // selection (160) to pressed (200).
    surfaces.ColourSurface("srfFocusBar", 380, 24, 80, 120, 200, 96);
    surfaces.ColourSurface("srfSelectBar", 380, 24, 60, 160, 255, 160);
    surfaces.ColourSurface("srfDownBar", 380, 24, 30, 90, 200, 200);
    ButtonSurface(surfaces, 100, 28);
    // The list stands on a panel of its own over the lobby's backdrop, its title row a shade lighter.
    surfaces.ColourSurface("srfBack", 420, 420, 16, 22, 40, 215);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 0, 420, 420)
                     .Text("surface_file", "ServerSelect.srf")
                     .Text("surface", "srfBack");
    // The column heads stand side by side with gaps of 5: 40 to 190, 195 to 270 and 275 to 390.
    // They are as high as a list bar, 24.
    main.Child("button", "btnServer").Rect(40, 80, 150, 24);
    main.Child("button", "btnChar").Rect(195, 80, 75, 24);
    main.Child("button", "btnState").Rect(275, 80, 115, 24);
    // The scroll bar starts below the column heads, and its 240 pixels equal ten bars of 24.
    main.Child("scrollbar", "scbScroll").Rect(400, 108, 14, 240);
    // The pair is centred in the dialog: 90 + 100 + 40 + 100 + 90 = 420.
    TextButton(main, "btnOk", "ServerSelect.srf").Rect(90, 370, 100, 28);
    TextButton(main, "btnCancel", "ServerSelect.srf").Rect(230, 370, 100, 28);
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "ServerSelect.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "ServerSelect.frm"));
}

// Writes a dialog without a back of its own. WriteChannelChange repeats the bars, the scroll bar
// and the two buttons on another page, so a change to the common layout has to be made in both.
bool LobbyScriptWriter::WriteChannelSelect(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfFocusBar", 200, 23, 80, 120, 200, 96);
    surfaces.ColourSurface("srfSelectBar", 200, 23, 60, 160, 255, 160);
    surfaces.ColourSurface("srfDownBar", 200, 23, 30, 90, 200, 200);
    // Gauge and back have the same size, so the full gauge covers its back.
    surfaces.ColourSurface("srfGauge", 68, 8, 90, 230, 90, 255);
    surfaces.ColourSurface("srfGaugeBack", 68, 8, 40, 40, 40, 255);
    ButtonSurface(surfaces, 80, 28);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 246, 380);
    // 207 is nine bars of 23, the height given to the list's bars above.
    main.Child("scrollbar", "scbScroll").Rect(222, 109, 14, 207);
    TextButton(main, "btnOk", "CharChannelSelect.srf").Rect(30, 335, 80, 28);
    TextButton(main, "btnCancel", "CharChannelSelect.srf").Rect(136, 335, 80, 28);
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "CharChannelSelect.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "CharChannelSelect.frm"));
}

// Differs from WriteChannelSelect in its back, its exit button and a larger gauge of 110 x 9. The
// form and its buttons refer to "ChannelChange.srf", so the surfaces common to both dialogs are
// written again here.
bool LobbyScriptWriter::WriteChannelChange(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfFocusBar", 200, 23, 80, 120, 200, 96);
    surfaces.ColourSurface("srfSelectBar", 200, 23, 60, 160, 255, 160);
    surfaces.ColourSurface("srfDownBar", 200, 23, 30, 90, 200, 200);
    // The load words are green and drawn over the gauge: an amber gauge keeps them readable,
    // on the blue selection bar too.
    surfaces.ColourSurface("srfGauge", 110, 9, 150, 90, 20, 255);
    surfaces.ColourSurface("srfGaugeBack", 110, 9, 40, 40, 40, 255);
    // Opened over the world: its white and green words need a dark ground of their own.
    surfaces.ColourSurface("srfBack", 246, 380, 22, 26, 40, 235);
    ButtonSurface(surfaces, 80, 28);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 0, 246, 380)
                     .Text("surface_file", "ChannelChange.srf")
                     .Text("surface", "srfBack");
    // The name is "ExitButton" here and not "btnExit" as on the character selection page. The
    // block has a place and a size but no face.
    main.Child("button", "ExitButton").Rect(222, 2, 16, 16);
    main.Child("scrollbar", "scbScroll").Rect(222, 109, 14, 207);
    TextButton(main, "btnOk", "ChannelChange.srf").Rect(30, 335, 80, 28);
    TextButton(main, "btnCancel", "ChannelChange.srf").Rect(136, 335, 80, 28);
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "ChannelChange.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "ChannelChange.frm"));
}

// The frame's three parts are as wide as the dialog, 233, but the dialog block does not name them;
// they are reached through the page by name. The bar leaves 11 on each side: 11 + 211 + 11 = 233.
bool LobbyScriptWriter::WriteAccount(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBackgroundUp", 233, 20, 20, 30, 60, 220);
    surfaces.ColourSurface("srfBackgroundCenter", 233, 20, 20, 30, 60, 200);
    surfaces.ColourSurface("srfBackgroundBottom", 233, 20, 20, 30, 60, 220);
    surfaces.ColourSurface("srfBar", 211, 2, 200, 170, 80, 255);
    ButtonSurface(surfaces, 113, 28);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 233, 172);
    TextButton(main, "btnServerSelect", "CharSelect_Account.srf").Rect(60, 125, 113, 28);
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "CharSelect_Account.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "CharSelect_Account.frm"));
}

// Writes the selection screen along with the panels it shows: the account, the channel list, the
// character's details and the slot list. The creation pages come from WriteCharCreate.
bool LobbyScriptWriter::WriteCharSelect(const std::string& folder)
{
    GuiScriptWriter surfaces;
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    TurnButtons(surfaces, main, "CharSelect.srf");
    // Both buttons stand at 0, 0, so the form settles their size and not their place.
    main.Child("button", "btnGameStart").Rect(0, 0, 150, 40);
    main.Child("button", "btnExit").Rect(0, 0, 150, 40);
    // The screen's own two files come first, then the four panels, and the first failure skips the
    // rest.
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "CharSelect.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "CharSelect.frm")) && WriteAccount(folder) &&
           WriteChannelSelect(folder) && WriteCharInfo(folder) && WriteCharSelecter(folder);
}

bool LobbyScriptWriter::WriteCharSelecter(const std::string& folder)
{
    // Each slot a framed panel with its portrait's place, where a race's badge stands once it holds a
    // character; a free one shows a "+" beside its caption.
    GuiScriptWriter slots;
    // Pairs each surface name with a picture of the lobby set: six slot faces, normal and marked
    // for deletion, two for a new character, then each race's badge in both states. A new entry
    // needs its picture in LobbyPictures() too, since the picture is looked up by name.
    for (const auto& [surface, picture] :
         {std::pair{"srfCharSlotBtnUp", "PicCharSlot"}, std::pair{"srfCharSlotBtnDown", "PicCharSlotDown"},
          std::pair{"srfCharSlotBtnFoc", "PicCharSlotFocus"},
          std::pair{"srfCharReservatedDelSlotBtnUp", "PicCharSlotDeleting"},
          std::pair{"srfCharReservatedDelSlotBtnDown", "PicCharSlotDeletingDown"},
          std::pair{"srfCharReservatedDelSlotBtnFoc", "PicCharSlotDeletingFocus"},
          std::pair{"srfNewCharacter", "PicNewCharacter"}, std::pair{"srfNewCharacter_Foc", "PicNewCharacterFocus"},
          std::pair{"srfHuman", "PicRaceHuman"}, std::pair{"srfHuman_Del", "PicRaceHumanDeleting"},
          std::pair{"srfVurevo", "PicRaceVurevo"}, std::pair{"srfVurevo_Del", "PicRaceVurevoDeleting"},
          std::pair{"srfGumeri", "PicRaceGumeri"}, std::pair{"srfGumeri_Del", "PicRaceGumeriDeleting"}})
        PictureSurface(slots, surface, "Lobby.rsr", GamePictureNamed(LobbyPictures(), picture));
    // A second surface page that holds frame parts in this panel's width of 233. WriteCharMakePart
    // writes to the same path with parts 222 wide and the pickers' faces, so the order of the two
    // calls matters when both use one folder.
    GuiScriptWriter part;
    part.ColourSurface("srfBackgroundUp", 233, 20, 20, 30, 60, 220);
    part.ColourSurface("srfBackgroundCenter", 233, 20, 20, 30, 60, 200);
    part.ColourSurface("srfBackgroundBottom", 233, 20, 20, 30, 60, 220);
    // Goes into slots and not into part, because the two buttons below name "CharSelecter.srf" as
    // their page.
    ButtonSurface(slots, 90, 28);
    GuiScriptWriter form;
    // The form holds the dialog and its two buttons but no slot buttons; the slots appear only as
    // surfaces in the page above.
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 233, 605);
    TextButton(main, "btnCharDel", "CharSelecter.srf").Rect(20, 540, 90, 28);
    TextButton(main, "btnCharRecovery", "CharSelecter.srf").Rect(120, 540, 90, 28);
    return slots.Write(vyr_guiscript::GuiPagePath(folder, "CharSelecter.srf")) &&
           part.Write(vyr_guiscript::GuiPagePath(folder, "CharMakePart.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "CharSelecter.frm"));
}

// The form is a bare dialog of 233 x 298 without children, and the surface page holds the frame's
// parts and a dividing bar. The panel's texts are therefore not part of the script.
bool LobbyScriptWriter::WriteCharInfo(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBackgroundUp", 233, 20, 20, 30, 60, 220);
    surfaces.ColourSurface("srfBackgroundCenter", 233, 20, 20, 30, 60, 200);
    surfaces.ColourSurface("srfBackgroundBottom", 233, 20, 20, 30, 60, 220);
    surfaces.ColourSurface("srfBar", 211, 2, 200, 170, 80, 255);
    GuiScriptWriter form;
    form.Block("dialog", "dlgMain").Rect(0, 0, 233, 298);
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "CharSelect_CharInfo.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "CharSelect_CharInfo.frm"));
}

// Builds the panel where race, class, gender and looks are picked. The stepper faces are named by
// side and state: "srfLeftBtnUp" takes "PicLobbyStepLeft", since the normal state adds nothing,
// and "srfRightBtnFoc" takes "PicLobbyStepRightFocus". The steppers have surfaces but no button
// blocks in the form.
bool LobbyScriptWriter::WriteCharMakePart(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBackgroundUp", 222, 20, 20, 30, 60, 220);
    surfaces.ColourSurface("srfBackgroundCenter", 222, 20, 20, 30, 60, 200);
    surfaces.ColourSurface("srfBackgroundBottom", 222, 20, 20, 30, 60, 220);
    // The chosen race, class and gender bear a gold tick at their corner.
    PictureSurface(surfaces, "srfSelect", "Lobby.rsr", GamePictureNamed(LobbyPictures(), "PicLobbyChosen"));
    // The looks' steppers point their way: the hair, its colour, the face and the skin one back or on.
    for (const std::string side : {"Left", "Right"})
        for (const auto& [look, picture] :
             {std::pair{"Up", ""}, std::pair{"Down", "Down"}, std::pair{"Dis", "Disable"}, std::pair{"Foc", "Focus"}})
            PictureSurface(surfaces, "srf" + side + "Btn" + look, "Lobby.rsr",
                           GamePictureNamed(LobbyPictures(), "PicLobbyStep" + side + picture));
    surfaces.ColourSurface("srfLeftRightBackground", 126, 18, 30, 40, 70, 255);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 222, 605);
    // Each race, class and gender button shows what it picks: the picture named after it.
    const auto pick = [&surfaces, &main](const std::string& name, long x, long y) {
        // Cutting off the first three letters turns "btnHuman" into "PicLobbyHuman", so every name
        // passed in must begin with a prefix of that length, and a picture of the derived name
        // must be in the lobby set.
        PictureButton(surfaces, main, "CharMakePart.srf", name, x, y, "PicLobby" + name.substr(3), LobbyPictures(),
                      "Lobby.rsr");
    };
    const char* races[] = {"btnHuman", "btnVurevo", "btnGumeri"};
    // The races stand 56 apart, at 30, 86 and 142.
    for (int i = 0; i < 3; ++i)
        pick(races[i], 30 + 56 * i, 62);
    const char* classes[] = {"btnHumanFighter", "btnHumanMystic",  "btnHumanEngineer", "btnVurevoFighter",
                             "btnVurevoMystic", "btnGumeriMighty", "btnGumeriWonder"};
    // The remainder gives two places on one line: even positions in the list go to 40 and odd ones
    // to 120, so "btnVurevoFighter" at position 3 lands at 120. Several classes share a place, and
    // inserting one into the list moves those behind it to the other side.
    for (int i = 0; i < 7; ++i)
        pick(classes[i], 40 + 80 * (i % 2), 152);
    pick("btnMale", 50, 238);
    pick("btnFemale", 120, 238);
    // Has a place and a size but no face, unlike the pickers above, which get theirs through pick.
    main.Child("button", "btnRendom").Rect(60, 520, 100, 28);
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "CharMakePart.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "CharMakePart.frm"));
}

// Writes the creation screen's two files, then its picking panel and the explanations, through one
// chain that ends at the first failure.
bool LobbyScriptWriter::WriteCharCreate(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfNameBack", 400, 40, 20, 30, 60, 220);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    TurnButtons(surfaces, main, "CharCreate.srf");
    main.Child("button", "btnReturn").Rect(0, 0, 150, 40);
    main.Child("button", "btnCreateChar").Rect(0, 0, 150, 40);
    // The input box also starts at 0, 0, and neither it nor the dialog names "srfNameBack"; the
    // form ties the two together in no way.
    main.Child("inputbox", "NameInput").Rect(0, 0, 130, 20);
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "CharCreate.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "CharCreate.frm")) && WriteCharMakePart(folder) &&
           WriteCharExplain(folder);
}

// Race and class explanations share one surface page but have a form each, both with the same
// layout.
bool LobbyScriptWriter::WriteCharExplain(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBackgroundUp", 225, 20, 20, 30, 60, 220);
    surfaces.ColourSurface("srfBackgroundCenter", 225, 20, 20, 30, 60, 200);
    surfaces.ColourSurface("srfBackgroundBottom", 225, 20, 20, 30, 60, 220);
    surfaces.ColourSurface("srfNameBar", 203, 2, 200, 170, 80, 255);
    bool written = surfaces.Write(vyr_guiscript::GuiPagePath(folder, "CharCreate_Explain.srf"));
    for (const char* page : {"CharCreate_Race.frm", "CharCreate_Class.frm"}) {
        // A new writer for each page: with one writer for both, the second file would carry the
        // first one's dialog as well.
        GuiScriptWriter form;
        auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 225, 298);
        // The text box leaves 14 pixels on each side, 14 + 197 + 14 = 225, and ends at 282, 16
        // above the dialog's lower edge.
        main.Child("htmlbox", "hbxConv").Rect(14, 72, 197, 210);
        // Once written is false the right side is no longer evaluated, so a failed surface page
        // means that neither form is written.
        written = written && form.Write(vyr_guiscript::GuiPagePath(folder, page));
    }
    return written;
}

} // namespace vyr_dialogs_tools
