// The dialog scripts, written through the GUI script writer.
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"
#include "tools/dialogs/SizedButtonScript.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/guiscript/FlashMovieWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

namespace {

using vyr_guiscript::GuiScriptWriter;

} // namespace

// The writer without blocks in the return statement produces an empty MsgBox.rsr, so the message
// box has all three of its page files. The writes run in the order rsr, srf, frm, and the first
// failure leaves the rest unwritten.
bool DialogScriptWriter::WriteMsgBox(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBlackPanel", 16, 16, 0, 0, 0, 128);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 560, 300);
    main.Child("button", "btnOk").Rect(100, 200, 80, 30);
    main.Child("button", "btnCancel").Rect(300, 200, 80, 30);
    // The question's rows size the display: never lower than 100 pixels.
    main.Child("htmlbox", "htmlDisplay").Rect(28, 72, 504, 100).Bool("dynamic", true).Number("min_cy", 100);
    main.Child("staticbox", "stbTitle").Rect(28, 18, 504, 40);
    main.Child("inputbox", "InputBox").Rect(44, 196, 472, 44);
    return GuiScriptWriter().Write(vyr_guiscript::GuiPagePath(folder, "MsgBox.rsr")) &&
           surfaces.Write(vyr_guiscript::GuiPagePath(folder, "MsgBox.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "MsgBox.frm"));
}

// Only a form is written, with no surface page beside it. WritePlainDialog takes the finished file
// path, not the folder, so the path is built here.
bool DialogScriptWriter::WriteBackboard(const std::string& folder)
{
    return WritePlainDialog(vyr_guiscript::GuiPagePath(folder, "Backboard.frm"), 1024, 768);
}

bool DialogScriptWriter::WriteNameNotify(const std::string& folder)
{
    return WritePlainDialog(vyr_guiscript::GuiPagePath(folder, "NameNotify.frm"), 600, 40);
}

// These pages give the names and rough places of the controls. No block of the form has a surface,
// a font or a text of its own.
bool DialogScriptWriter::WritePetition(const std::string& folder)
{
    GuiScriptWriter surfaces;
    // These surfaces carry a name and a 10 x 20 rectangle but no colour and no picture, which is
    // why they use Block directly and not ColourSurface.
    for (const char* name : {"srfPanelLeft", "srfPanelCenter", "srfPanelRight", "srfCategoryBack"})
        surfaces.Block("surface", name).Rect(0, 0, 10, 20);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 293, 400);
    main.Child("button", "ExitButton").Rect(270, 2, 20, 20);
    // All five labels get the same rectangle, so the form tells them apart by name only and their
    // places here are no layout to rely on.
    for (const char* name :
         {"stbDialogName", "stbCategory", "stbCategory2", "stbBigClassfication", "stbSmallClassfication"})
        main.Child("staticbox", name).Rect(10, 10, 120, 20);
    main.Child("combobox", "cbbCategory").Rect(12, 47, 130, 20);
    main.Child("combobox", "cbbCategory2").Rect(150, 47, 130, 20);
    // The text field ends at y 357, which leaves eight pixels above btnSend, and that button ends
    // at 390 within the dialog's 400.
    main.Child("inputbox", "Input").Rect(12, 71, 269, 286);
    main.Child("button", "btnSend").Rect(100, 365, 90, 25);
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "Petition.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "Petition.frm"));
}

bool DialogScriptWriter::WriteGMChat(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBackPanelLeft", 8, 305, 24, 30, 52, 230);
    surfaces.ColourSurface("srfBackPanelCenter", 8, 305, 30, 38, 64, 230);
    surfaces.ColourSurface("srfBackPanelRight", 8, 305, 24, 30, 52, 230);
    surfaces.ColourSurface("srfInputBack", 269, 24, 12, 14, 22, 240);
    GuiScriptWriter form;
    // Below the HP panel, on the left.
    auto& main = form.Block("dialog", "dlgMain").Rect(10, 110, 293, 392);
    main.Child("staticbox", "stbDialogName").Rect(30, 2, 240, 20);
    main.Child("outputbox", "outputDisplay").Rect(20, 52, 253, 290);
    // The IME state stands at the end of the input line: inbChat covers x 16 to 246 and this box
    // starts at 250, on the same row.
    main.Child("staticbox", "stbIME").Rect(250, 361, 28, 20);
    main.Child("inputbox", "inbChat").Rect(16, 361, 230, 20);
    return GuiScriptWriter().Write(vyr_guiscript::GuiPagePath(folder, "GMChat.rsr")) &&
           surfaces.Write(vyr_guiscript::GuiPagePath(folder, "GMChat.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "GMChat.frm"));
}

bool DialogScriptWriter::WriteChat(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfInputBackLeft", 8, 24, 12, 14, 22, 220);
    surfaces.ColourSurface("srfInputBackCenter", 296, 24, 16, 18, 28, 220);
    surfaces.ColourSurface("srfInputBackRight", 8, 24, 12, 14, 22, 220);
    GuiScriptWriter form;
    // The dialog is only six pixels high although its controls reach far below it; inbChat, for
    // one, starts at y 104. The rectangle therefore says nothing about the area the children
    // cover.
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 680, 6);
    // Only the input line belongs to dlgManager. The buttons, labels and mode panels are children
    // of dlgMain, so moving one between the two changes the parent it is found under.
    auto& manager = main.Child("dialog", "dlgManager").Rect(0, 0, 680, 6);
    manager.Child("inputbox", "inbChat").Rect(32, 104, 600, 44);
    main.Child("button", "btnModeSel").Rect(0, 0, 24, 24);
    main.Child("button", "btnOption").Rect(340, 0, 24, 24);
    for (const char* name : {"stbTextType", "stbTextTypeSmall", "stbIME"})
        main.Child("staticbox", name).Rect(24, 0, 40, 24);
    int x = 0;
    // Each mode gives a button and a panel on the same rectangle, for example btnTrade and
    // pnlTrade at x 44. The seven pairs run from 0 to 304 and end before btnOption at 340.
    // WriteChatOption builds its rows from the same seven names, so a change to the modes concerns
    // both lists.
    for (const char* mode : {"General", "Trade", "FindParty", "Guild", "Party", "Whisper", "Shout"}) {
        main.Child("button", std::string("btn") + mode).Rect(x, 0, 40, 20);
        main.Child("panel", std::string("pnl") + mode).Rect(x, 0, 40, 20);
        x += 44;
    }
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "Chat.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "Chat.frm"));
}

// The window stands at the foot of a 768 pixel high screen, since 618 + 150 = 768. The output box
// fills it completely, and btnLastButton lies over the lower left corner of that box at the 20 x
// 20 size of srfLast.
bool DialogScriptWriter::WriteChatDisplay(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfLast", 20, 20, 60, 70, 100, 230);
    GuiScriptWriter form;
    // No back of its own: the lines stand over the world.
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 618, 680, 150);
    main.Child("outputbox", "outputDisplay").Rect(0, 0, 680, 150);
    main.Child("button", "btnLastButton").Rect(5, 125, 20, 20);
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "ChatDisplay.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "ChatDisplay.frm"));
}

bool DialogScriptWriter::WriteChatOption(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 16, 16, 20, 24, 40, 230);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 300, 280);
    main.Child("staticbox", "stbTitle").Rect(10, 6, 240, 20);
    main.Child("button", "btnClose").Rect(274, 4, 20, 20);
    // y is the running top of the row. The seven modes take 32 to 212 in steps of 30, and the
    // command row after the loop uses the value left over, 242.
    int y = 32;
    for (const char* mode : {"General", "Trade", "FindParty", "Guild", "Party", "Whisper", "Shout"}) {
        // The copy into a std::string makes the joins below possible: two plain character pointers
        // cannot be added. For Trade the row becomes btnTrade, btnToggleTrade, stbShortcutTrade
        // and stbShortcutTradeExplain.
        const std::string name = mode;
        main.Child("button", "btn" + name).Rect(10, y, 100, 24);
        main.Child("button", "btnToggle" + name).Rect(270, y, 20, 20);
        main.Child("staticbox", "stbShortcut" + name).Rect(116, y, 50, 24);
        main.Child("staticbox", "stbShortcut" + name + "Explain").Rect(170, y, 96, 24);
        y += 30;
    }
    // This row ends at 266 inside the 280 high dialog. One more mode above would move it to 272
    // and its end to 296, so the dialog's height has to grow with the list.
    main.Child("button", "btnCommand").Rect(10, y, 100, 24);
    main.Child("staticbox", "stbCommandShortcutExplain").Rect(116, y, 50, 24);
    main.Child("staticbox", "stbCommandExplain").Rect(170, y, 120, 24);
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "ChatOption.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "ChatOption.frm"));
}

// The .rsr and .srf pages are written without blocks and only the form has content, a single label
// in a 320 x 200 dialog.
bool DialogScriptWriter::WriteDeveloperPreview(const std::string& folder)
{
    GuiScriptWriter form;
    form.Block("dialog", "dlgMain").Rect(0, 0, 320, 200).Child("staticbox", "stbPreview").Rect(10, 10, 300, 20);
    return GuiScriptWriter().Write(vyr_guiscript::GuiPagePath(folder, "DeveloperPreview.rsr")) &&
           GuiScriptWriter().Write(vyr_guiscript::GuiPagePath(folder, "DeveloperPreview.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "DeveloperPreview.frm"));
}

bool DialogScriptWriter::WriteBroadCast(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 16, 16, 20, 24, 40, 200);
    GuiScriptWriter form;
    // The text box sits left of the window, where the balloon points from the picture.
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 200, 260);
    main.Child("panel", "backPanel").Rect(0, 200, 200, 60);
    // The picture covers the whole 200 x 260 dialog, so backPanel, the name plate and the name box
    // all share ground with it.
    main.Child("panel", "pnlIllust").Rect(0, 0, 200, 260);
    // The speaker's name on a dark plate at the picture's foot, large and centred, so that it reads as whose
    // the picture is.
    surfaces.ColourSurface("srfNamePlate", 140, 26, 16, 20, 34, 225);
    // The plate reaches one pixel above and below the name box: it covers y 229 to 255 and the
    // name 230 to 254, with the same left edge and width. Its surface can be added this late
    // because the surface page is only written in the return statement.
    main.Child("panel", "pnlNamePlate")
        .Rect(30, 229, 140, 26)
        .Text("surface_file", "BroadCastGui.srf")
        .Text("surface", "srfNamePlate")
        .Bool("enabled", false);
    main.Child("staticbox", "stbNameBox")
        .Rect(30, 230, 140, 24)
        .Text("font_name", "Default")
        .Number("font_height", 120)
        .Text("text_style", "center")
        .Number("text_color_red", 255)
        .Number("text_color_green", 236)
        .Number("text_color_blue", 160);
    // The balloons are a dark plate round the text box, its words' ground over the world; the small one round
    // the small box the dialog moves the text to.
    for (const char* name : {"flaBalloonNone", "flaBalloonStar", "flaBalloonThink"})
        main.Child("flash", name).Rect(-333, 54, 302, 66).Text("filename", "BroadCast_Balloon.swf");
    // The small balloons play the same movie as the large ones in a rectangle 159 wide instead of
    // 302. The negative x places them left of the window, from -193 to -34.
    for (const char* name : {"flaBalloonSmallNone", "flaBalloonSmallStar", "flaBalloonSmallThink"})
        main.Child("flash", name).Rect(-193, 54, 159, 66).Text("filename", "BroadCast_Balloon.swf");
    // The text box lies inside the large balloon, which covers x -333 to -31 and y 54 to 120. That
    // leaves a margin of eight pixels at each side, six above and five below, so the two
    // rectangles must be moved together.
    main.Child("htmlbox", "htmlText").Rect(-325, 60, 286, 55);
    // The movie has the size of the large balloons' rectangle, 302 x 66.
    vyr_guiscript::FlashMovieWriter balloon(302, 66, 10.0f);
    balloon.AddImage(16, 20, 34, 215);
    balloon.Map({0, 0});
    // The movie goes to flash_cuadros, a folder beside gui and not inside it. It is written only
    // after both pages succeed, and its name belongs with the filename entries of the six flash
    // blocks above.
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "BroadCastGui.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "BroadCastGui.frm")) &&
           balloon.Write((std::filesystem::path(folder) / "flash_cuadros" / "broadcast_balloon").string());
}

// This dialog has a form but no surface page. Its seven labels share one rectangle, while the
// rating buttons have real places of their own.
bool DialogScriptWriter::WritePetitionSatisfaction(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 250, 260);
    main.Child("button", "ExitButton").Rect(228, 2, 20, 20);
    for (const char* name : {"stbDialogName", "stbComment", "stbGreat", "stbGood", "stbNotBad", "stbBad", "stbWorst"})
        main.Child("staticbox", name).Rect(10, 10, 120, 20);
    int y = 60;
    // The toggles stand at y 60, 90, 120, 150 and 180, and the last ends at 200, above btnSend at
    // 220. Nothing in the form ties the five together, so it does not by itself limit the choice
    // to one rating.
    for (const char* name : {"btnGreat", "btnGood", "btnNotBad", "btnBad", "btnWorst"}) {
        main.Child("button", name).Rect(10, y, 20, 20).Bool("togglemode", true);
        y += 30;
    }
    main.Child("button", "btnSend").Rect(80, 220, 90, 25);
    return form.Write(vyr_guiscript::GuiPagePath(folder, "PetitionSatisfaction.frm"));
}

// Two pairs of pages are built here, each form naming only its own surface page. All four are
// built in memory first and written at the end in one chain, status bar before skill bar.
bool DialogScriptWriter::WritePetBars(const std::string& folder)
{
    GuiScriptWriter statusSurfaces;
    statusSurfaces.ColourSurface("srfEmergencyEffect", 38, 38, 255, 40, 40, 160);
    statusSurfaces.ColourSurface("srfPetBack", 200, 64, 18, 22, 34, 200);
    statusSurfaces.ColourSurface("srfPetLP", 130, 10, 220, 50, 40);
    statusSurfaces.ColourSurface("srfPetEP", 130, 8, 60, 120, 230);
    statusSurfaces.ColourSurface("srfPetInfoBack", 150, 120, 18, 22, 34, 220);
    PictureSurface(statusSurfaces, "srfPetInfoButton", "Game.rsr", GamePictureNamed(GamePictures(), "PicPetInfo"));
    // The return type is spelled out because a lambda without it would return a copy of the block.
    // Further calls on the result, and the references bar and info, would then work on that copy
    // and never reach the form.
    const auto surfaced = [](vyr_guiscript::GuiScriptBlock& block,
                             const char* surface) -> vyr_guiscript::GuiScriptBlock& {
        return block.Text("surface_file", "PetStatusBar.srf").Text("surface", surface);
    };
    const auto text = [](vyr_guiscript::GuiScriptBlock& block) -> vyr_guiscript::GuiScriptBlock& {
        return block.Text("font_name", "Default").Number("font_height", 90);
    };
    GuiScriptWriter status;
    auto& bar = surfaced(status.Block("dialog", "dlgPetStatus").Rect(0, 126, 200, 64), "srfPetBack");
    text(bar.Child("staticbox", "sttNickName").Rect(60, 4, 110, 16));
    // The bar has the 130 x 10 size of its surface. Its centred text box covers y 22 to 36, two
    // pixels more than the bar above and below; the energy pair that follows is built the same
    // way, with three pixels.
    surfaced(bar.Child("progressbar", "pgbLP").Rect(60, 24, 130, 10), "srfPetLP");
    text(bar.Child("staticbox", "sttLP").Rect(60, 22, 130, 14)).Text("text_style", "center");
    surfaced(bar.Child("progressbar", "pgbEP").Rect(60, 40, 130, 8), "srfPetEP");
    text(bar.Child("staticbox", "sttEP").Rect(60, 37, 130, 14)).Text("text_style", "center");
    // A button shows its face states, not a panel's one surface.
    auto& infoButton =
        bar.Child("button", "btnInfoButton").Rect(180, 4, 14, 14).Text("surface_file", "PetStatusBar.srf");
    for (const char* look : {"surface_up", "surface_down", "surface_focus", "surface_disable"})
        infoButton.Text(look, "srfPetInfoButton");
    // This panel is a second root block of the form, not a child of dlgPetStatus, so its rectangle
    // stands on its own. The bar ends at y 190 and the panel starts two pixels lower, at the same
    // left edge.
    auto& info = surfaced(status.Block("panel", "pnlInfoBack").Rect(0, 192, 150, 120), "srfPetInfoBack");
    // Labels and values are matched by index: entry 2 here, sttInfoHitRate, shares its row with
    // sttInfoHRVal. An entry added, removed or moved in one list needs the same change in the
    // other.
    const char* const labels[] = {"sttInfoLP",           "sttInfoEP",      "sttInfoHitRate",
                                  "sttInfoDodgeRate",    "sttInfoOffense", "sttInfoPhysicalDefense",
                                  "sttInfoEnergyDefense"};
    const char* const values[] = {"sttInfoLPVal",      "sttInfoEPVal", "sttInfoHRVal", "sttInfoDRVal",
                                  "sttInfoOffenseVal", "sttInfoPDVal", "sttInfoEDVal"};
    // Rows are 16 high and start at y 4, so the seventh covers 100 to 116 of the panel's 120. An
    // eighth would end at 132, which means the loop's limit and the panel's height both change
    // with the lists.
    for (int i = 0; i < 7; ++i) {
        auto& label = text(info.Child("staticbox", labels[i]).Rect(6, 4 + 16 * i, 90, 16));
        // Only the first two labels get their words from the form. The other five are written with
        // a name, a place and a font but no text.
        if (i == 0)
            label.Text("text", "LP");
        else if (i == 1)
            label.Text("text", "EP");
        text(info.Child("staticbox", values[i]).Rect(96, 4 + 16 * i, 50, 16));
    }
    // The skill bar: the attack button, three skill slots beside it and the dismiss button on a dark
    // back, then the transformation's cancel button.
    GuiScriptWriter skillSurfaces;
    PictureSurface(skillSurfaces, "srfSummonPetAttackBtn", "Game.rsr",
                   GamePictureNamed(GamePictures(), "PicPetAttack"));
    PictureSurface(skillSurfaces, "srfSummonPetAttackBtnDown", "Game.rsr",
                   GamePictureNamed(GamePictures(), "PicPetAttackDown"));
    skillSurfaces.ColourSurface("srfTransformCancelSolvo", 32, 32, 60, 200, 90);
    skillSurfaces.ColourSurface("srfTransformCancelVurevo", 32, 32, 150, 80, 220);
    skillSurfaces.ColourSurface("srfPetSkillBack", 175, 32, 18, 22, 34, 200);
    skillSurfaces.ColourSurface("srfPetSkillClose", 24, 24, 200, 60, 60);
    // The three states share one surface, so a button on this bar looks the same when it is up,
    // pressed or in focus. It returns a reference so that the close buttons can add their text to
    // the same block.
    const auto faced = [](vyr_guiscript::GuiScriptBlock& block, const char* surface) -> vyr_guiscript::GuiScriptBlock& {
        return block.Text("surface_file", "PetSkillBar.srf")
            .Text("surface_up", surface)
            .Text("surface_down", surface)
            .Text("surface_focus", surface);
    };
    const auto backed = [](vyr_guiscript::GuiScriptBlock& block) -> vyr_guiscript::GuiScriptBlock& {
        return block.Text("surface_file", "PetSkillBar.srf").Text("surface", "srfPetSkillBack");
    };
    GuiScriptWriter skills;
    // The width is made up of the 175 wide back, a gap of four and the 32 wide cancel button,
    // which starts at 179 and ends at 211.
    auto& slot = skills.Block("dialog", "dlgPetSlot").Rect(0, 0, 211, 32);
    backed(slot.Child("panel", "pnlSummonPetBack").Rect(0, 0, 175, 32));
    faced(slot.Child("button", "btnSummonAttack").Rect(0, 0, 32, 32), "srfSummonPetAttackBtn");
    faced(slot.Child("button", "btnSummonClose").Rect(146, 4, 24, 24), "srfPetSkillClose").Text("text", "X");
    // This back and its close button use the same rectangles as the summoned pet's pair above, so
    // the two sets lie on each other and the form hides neither. Between the attack button's end
    // at 32 and the close button at 146 it has no blocks for the skill slots.
    backed(slot.Child("panel", "pnlItemPetBack").Rect(0, 0, 175, 32));
    faced(slot.Child("button", "btnItemClose").Rect(146, 4, 24, 24), "srfPetSkillClose").Text("text", "X");
    backed(slot.Child("panel", "pnlTransformCancelBack").Rect(179, 0, 32, 32));
    // The cancel button starts with the Solvo face. The Vurevo face is on the same page at the
    // same 32 x 32 size, so one can stand in for the other without a new rectangle.
    faced(slot.Child("button", "btnTransformCancel").Rect(179, 0, 32, 32), "srfTransformCancelSolvo");
    return statusSurfaces.Write(vyr_guiscript::GuiPagePath(folder, "PetStatusBar.srf")) &&
           status.Write(vyr_guiscript::GuiPagePath(folder, "PetStatusBar.frm")) &&
           skillSurfaces.Write(vyr_guiscript::GuiPagePath(folder, "PetSkillBar.srf")) &&
           skills.Write(vyr_guiscript::GuiPagePath(folder, "PetSkillBar.frm"));
}

bool DialogScriptWriter::WriteIconPopup(const std::string& folder)
{
    GuiScriptWriter surfaces;
    // These two surfaces are 167 x 22, which is the 187 x 42 dialog less ten pixels on each side.
    // They are plain colours at full alpha.
    auto colour = [&](const char* name, int red, int green, int blue) {
        surfaces.Block("surface", name)
            .Rect(0, 0, 167, 22)
            .Number("color_red", red)
            .Number("color_green", green)
            .Number("color_blue", blue)
            .Number("color_alpha", 255);
    };
    colour("srfBtnDown", 40, 60, 200);
    colour("srfBtnFocus", 80, 90, 100);
    GuiScriptWriter form;
    // The menu sizes itself to its entries: its back is an outline of pieces that follows the dialog's
    // rectangle, where a picture of its own would keep the page's size behind a longer menu.
    auto& menu = form.Block("dialog", "dlgMain")
                     .Rect(0, 0, 187, 42)
                     .Bool("dynamic", true)
                     .Text("surface_file", "IconPopup.srf");
    for (const char* piece : {"surface_corner_lefttop", "surface_corner_righttop", "surface_corner_leftbottom",
                              "surface_corner_rightbottom", "surface_line_left", "surface_line_top",
                              "surface_line_right", "surface_line_bottom", "surface_center"}) {
        // Adding 8 skips the leading "surface_", so surface_corner_lefttop gives
        // srfBack_corner_lefttop. Every entry of the list has to keep that prefix, or its name
        // would be cut in the wrong place.
        const std::string name = std::string("srfBack_") + (piece + 8);
        // The string_view compares the characters; a comparison of the bare pointers would compare
        // addresses. The centre gets the dark 4 x 4 fill, and the eight edge and corner pieces get
        // the lighter 2 x 2 line colour.
        const bool centre = std::string_view(piece) == "surface_center";
        if (centre)
            surfaces.ColourSurface(name, 4, 4, 20, 26, 44, 255);
        else
            surfaces.ColourSurface(name, 2, 2, 70, 84, 120, 255);
        // The key is the full piece name and the value the shortened surface name, so this line is
        // what ties each outline piece to its surface.
        menu.Text(piece, name);
    }
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "IconPopup.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "IconPopup.frm"));
}

bool DialogScriptWriter::WriteCalcPopup(const std::string& folder)
{
    // A keypad on a dark back: the amount in a darker box, each key a slate face with its digit.
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfCalcBack", 120, 160, 20, 26, 44, 255);
    surfaces.ColourSurface("srfCalcPanel", 100, 20, 10, 12, 20, 255);
    surfaces.ColourSurface("srfCalcKey", 30, 26, 56, 70, 100, 255);
    surfaces.ColourSurface("srfCalcKeyDown", 30, 26, 40, 60, 200, 255);
    surfaces.ColourSurface("srfCalcKeyFocus", 30, 26, 80, 90, 100, 255);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 0, 120, 160)
                     .Text("surface_file", "CalcPopup.srf")
                     .Text("surface", "srfCalcBack");
    main.Child("staticbox", "stbPanel")
        .Rect(10, 8, 100, 20)
        .Text("surface_file", "CalcPopup.srf")
        .Text("surface", "srfCalcPanel")
        .Text("font_name", "Default")
        .Number("font_height", 90)
        .Text("text_style", "right")
        .Number("text_color_red", 235)
        .Number("text_color_green", 235)
        .Number("text_color_blue", 235);
    // Keys have the 30 x 26 size of the three srfCalcKey surfaces. The lambda holds main by
    // reference and adds each button straight to it.
    const auto key = [&](const std::string& name, int x, int y, const char* caption) {
        main.Child("button", name)
            .Rect(x, y, 30, 26)
            .Text("surface_file", "CalcPopup.srf")
            .Text("surface_up", "srfCalcKey")
            .Text("surface_down", "srfCalcKeyDown")
            .Text("surface_focus", "srfCalcKeyFocus")
            .Text("text", caption);
    };
    static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int digit = 0; digit < 10; ++digit) {
        // 1 to 9 in three rows, then 0, clear and OK on the fourth.
        const int cell = digit == 0 ? 9 : digit - 1;
        // Columns are 34 apart and rows 30. Digit 5 is cell 4, column 1 of row 1, and lands at
        // (44, 64); digit 0 is cell 9, column 0 of row 3, and lands at (10, 124).
        key("btn" + std::to_string(digit), 10 + 34 * (cell % 3), 34 + 30 * (cell / 3), kDigits[digit]);
    }
    // Clear and OK take the two cells after the 0. Their places are written out, so they must
    // follow by hand when the grid's spacing changes: 124 is 34 + 30 * 3, and 44 and 78 are
    // columns 1 and 2.
    key("btnClear", 44, 124, "C");
    key("btnOk", 78, 124, "OK");
    return surfaces.Write(vyr_guiscript::GuiPagePath(folder, "CalcPopup.srf")) &&
           form.Write(vyr_guiscript::GuiPagePath(folder, "CalcPopup.frm"));
}

bool DialogScriptWriter::WriteBalloon(const std::string& folder)
{
    // The balloons' frames: a pale card with a tail for the chat lines, the
    // quest texts and the quest marks, and the plates' pieces.
    GuiScriptWriter surfaces;
    // Each kind gets nine frame pieces and a tail, named by joining the parts: ChatCenter, ChatLTC
    // and so on to ChatTail. Kinds and parts are therefore part of the surface names and cannot be
    // renamed freely.
    for (const char* kind : {"Chat", "Quest", "NPCMark"}) {
        const std::string k = kind;
        for (const char* part : {"Center", "LTC", "RTC", "LBC", "RBC", "LL", "TL", "RL", "BL"})
            surfaces.ColourSurface(k + part, 6, 6, 250, 246, 228, 255);
        surfaces.ColourSurface(k + "Tail", 12, 10, 250, 246, 228, 255);
    }
    surfaces.ColourSurface("QuestImage", 48, 48, 255, 200, 80, 255);
    surfaces.ColourSurface("NPCMarkImage", 48, 48, 120, 200, 255, 255);
    surfaces.ColourSurface("srfDiceBalloon", 96, 64, 250, 246, 228, 235);
    // This gives six surfaces, from srfPrivateShopReadyLeft to srfPrivateShopSaleRight, all with
    // the same size and colour, so the two states differ in name only.
    for (const char* state : {"Ready", "Sale"})
        for (const char* part : {"Left", "Center", "Right"})
            surfaces.ColourSurface(std::string("srfPrivateShop") + state + part, 8, 24, 60, 40, 90, 230);
    // The surface page and the form come before the movies, and a failure of either returns before
    // any movie is made.
    if (!surfaces.Write(vyr_guiscript::GuiPagePath(folder, "Balloon.srf")) ||
        !WritePlainDialog(vyr_guiscript::GuiPagePath(folder, "Balloon.frm"), 1024, 768))
        return false;
    // The speech movies of the four balloon styles: a pale card with the text
    // fields of one or two lines (small) or up to four (large).
    for (int style = 1; style <= 4; ++style)
        for (const bool large : {false, true}) {
            const int width = large ? 220 : 120, height = large ? 84 : 40;
            vyr_guiscript::FlashMovieWriter movie(width, height, 8.0f);
            movie.AddImage(250, 246, 228, 235);
            movie.Map({0});
            // The fields of a movie share one rectangle and differ only in their names, Text_Box01
            // upwards. It keeps eight pixels free at the sides and six above and below, so a large
            // movie of 220 x 84 has 204 x 72 for its text.
            for (int field = 1; field <= (large ? 4 : 2); ++field)
                movie.Text(8, 6, width - 16, height - 12, 13, "8c3c14", "Text_Box0" + std::to_string(field));
            // Style 1 gives textballoon_01_r for the large movie and textballoon_01_r_s for the
            // small one. The zero is a fixed part of the text, so the two-digit form holds for
            // styles 1 to 9.
            const std::string name = "textballoon_0" + std::to_string(style) + (large ? "_r" : "_r_s");
            // The first movie that cannot be written ends the whole method, and the pages and
            // movies finished before it remain.
            if (!movie.Write((std::filesystem::path(folder) / "flash_cuadros" / name).string()))
                return false;
        }
    return true;
}

// Takes a complete file path, unlike the methods that take the folder. It makes the missing parent
// directories itself, so it can be the first to write below a new folder. Directories that exist
// are no error, but one that cannot be created raises a filesystem_error and does not come back as
// false.
bool DialogScriptWriter::WritePlainDialog(const std::string& file, int width, int height)
{
    GuiScriptWriter form;
    form.Block("dialog", "dlgMain").Rect(0, 0, width, height);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    return form.Write(file);
}

} // namespace vyr_dialogs_tools
