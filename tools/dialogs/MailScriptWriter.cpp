// The mail window's pages: flat colours and the writers' pictures of its icons, laid out where the window and
// its rows expect their components.
#include "tools/dialogs/MailScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <string>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptBlock;
using vyr_guiscript::GuiScriptWriter;

namespace {

// Each page name serves twice, as the file the surfaces are written to and as the "surface_file"
// the form's components name. Sharing the constant keeps the two the same; a name changed in one
// place alone would leave components pointing at a page that was not written.
constexpr const char* kMailPage = "MailSystem.srf";
constexpr const char* kSlotPage = "MailSystemSlot.srf";
constexpr const char* kReadPage = "MailSystemRead.srf";

} // namespace

// Stops at the first writer that returns false: if the slot pages fail, the read pages are not
// tried, while the mail window's files stay on disk. A false therefore tells that the set is
// incomplete, not which part of it.
bool MailScriptWriter::WriteMailSet(const std::string& folder)
{
    return WriteMailSystem(folder) && WriteMailSlot(folder) && WriteMailRead(folder);
}

// Surfaces and form are gathered in two writers and reach the disk in the return statement. Each
// child block is filled before its parent gets another child, so a reference such as box or attach
// is not used after a sibling has been added.
bool MailScriptWriter::WriteMailSystem(const std::string& folder)
{
    GuiScriptWriter surfaces;
    // The flat backs are as large as the rectangles that show them: 340 by 456 for dlgMain, 308 by
    // 60 for panEmptyMail, 160 by 18 for ipbTargetName and 308 by 140 for ipbMailContent. Change a
    // size here and in the form together.
    surfaces.ColourSurface("srfBack", 340, 456, 22, 28, 44, 240);
    surfaces.ColourSurface("srfEmptyMail", 308, 60, 34, 40, 60, 220);
    PictureSurface(surfaces, "srfCheckBoxOn", "Game.rsr", GamePictureNamed(GamePictures(), "PicCheckBoxDown"));
    PictureSurface(surfaces, "srfCheckBoxOff", "Game.rsr", GamePictureNamed(GamePictures(), "PicCheckBox"));
    surfaces.ColourSurface("srfAttachDisable", 300, 76, 10, 10, 14, 160);
    // As large as btnAttachKolda, 129 by 20, so that it covers that button exactly when laid over
    // it.
    surfaces.ColourSurface("srfBgAttachKoldaEffect", 129, 20, 240, 200, 90, 120);
    surfaces.ColourSurface("srfInputBack", 160, 18, 12, 14, 22);
    surfaces.ColourSurface("srfContentBack", 308, 140, 12, 14, 22);
    // The attachment's slot, sunk, the faint stone where the item goes.
    PictureSurface(surfaces, "srfAttachItemBack", "Game.rsr", GamePictureNamed(GamePictures(), "PicMailAttachSlot"));
    TabSurfaces(surfaces);
    // The sizes given to SizedButton below all stand in this list, so a button of a new size needs
    // its pair added here too. The L suffixes make each entry the same pair of longs, which the
    // braced list needs to have one element type.
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{20L, 20L}, std::pair{44L, 20L}, std::pair{84L, 20L},
                               std::pair{64L, 20L}, std::pair{129L, 20L}, std::pair{100L, 24L}})
        SizedButtonSurfaces(surfaces, w, h);

    GuiScriptWriter form;
    // The window spans x 340 to 680, and the read window's script starts at 684, so the two stand
    // 4 pixels apart. Moving or widening this one means moving the other.
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(340, 120, 340, 456)
                     .Text("surface_file", kMailPage)
                     .Text("surface", "srfBack");
    // The mail box page ends at 420, just above the foot's buttons at 424. It shares the corner 0,
    // 0 with the send page below, so the two overlap; the form sets no visibility for either,
    // which leaves the switch between them to the window's code.
    auto& box = main.Child("dialog", "dlgMailBox").Rect(0, 0, 340, 420);
    box.Child("panel", "panEmptyMail")
        .Rect(16, 150, 308, 60)
        .Text("surface_file", kMailPage)
        .Text("surface", "srfEmptyMail");
    // Added after the panel so that the text lies over it: the line at y 172 falls inside the
    // panel's 150 to 210.
    TextLine(box, "stbEmptyMail", 16, 172, 308);
    auto& sendPage = main.Child("dialog", "dlgSendMail").Rect(0, 0, 340, 456);
    TextLine(sendPage, "stbTargetNameTitle", 16, 46, 80);
    // The field and the friend list share one row: 100 + 160 ends at 260, the list starts at 264
    // and ends at 324, which keeps the 16 pixel margin of the 340 wide window.
    sendPage.Child("inputbox", "ipbTargetName")
        .Rect(100, 44, 160, 18)
        .Text("surface_file", kMailPage)
        .Text("surface", "srfInputBack");
    sendPage.Child("combobox", "cbbFriendList").Rect(264, 44, 60, 18);
    TextLine(sendPage, "stbMailContentTitle", 16, 70, 200);
    sendPage.Child("inputbox", "ipbMailContent")
        .Rect(16, 88, 308, 140)
        .Text("surface_file", kMailPage)
        .Text("surface", "srfContentBack");
    // Sits under the content box, which ends at 88 + 140 = 228, and ends at x 324 like the box
    // itself.
    TextLine(sendPage, "stbMaxNumText", 244, 232, 80);
    TextLine(sendPage, "stbLeftDay", 16, 256, 100);
    TextLine(sendPage, "stbDay", 120, 256, 80);
    // The escapes are the up and down triangles. They keep the source plain ASCII, but the bytes
    // that reach the script follow the compiler's execution character set.
    SizedButton(sendPage, kMailPage, "btnUpDay", 204, 254, 20, 20).Text("text", "\u25B2");
    SizedButton(sendPage, kMailPage, "btnDownDay", 228, 254, 20, 20).Text("text", "\u25BC");
    TextLine(sendPage, "stbAttachTitle", 16, 282, 200);
    // Children count from their parent's corner: the item slot at 8, 8 in here stands at 24, 308
    // of the window. The lowest button ends at 52 + 20 = 72, inside the height of 80.
    auto& attach = sendPage.Child("dialog", "dlgAttach").Rect(16, 300, 308, 80);
    TextLine(attach, "stbAttachMessage", 48, 8, 250);
    SizedButton(attach, kMailPage, "btnAttachSend", 48, 28, 84, 20, true);
    SizedButton(attach, kMailPage, "btnAttachReq", 136, 28, 84, 20, true);
    SizedButton(attach, kMailPage, "btnAttachKolda", 48, 52, 129, 20);
    TextLine(attach, "stbAttachKolda", 184, 54, 120);
    // After the amount's button: the slot's painting lays the money's light over that button.
    attach.Child("dialog", "dlgAttachItem")
        .Rect(8, 8, 32, 32)
        .Text("surface_file", kMailPage)
        .Text("surface", "srfAttachItemBack");
    // The pair is centred: 60 to 160 and 180 to 280 leave 60 pixels free on both sides of the 340.
    SizedButton(sendPage, kMailPage, "btnSend", 60, 388, 100, 24);
    SizedButton(sendPage, kMailPage, "btnClear", 180, 388, 100, 24);
    // The pages first: the frame's title, close button and tabs lie over them.
    TextLine(main, "stbTitle", 30, 2, 200);
    SizedButton(main, kMailPage, "btnClose", 318, 4, 16, 16);
    auto& tabs = main.Child("tabbutton", "tabButton")
                     .Rect(16, 20, 200, 18)
                     .Text("font_name", "Default")
                     .Number("font_height", 90);
    // The faces are taken from kMailPage, which is why TabSurfaces fills that page's writer above.
    // The read window does the same with its own page.
    TabFaces(tabs, kMailPage, 80);

    // The foot's buttons say what they do, as the touch layout's do: the window gives them tooltips only.
    SizedButton(main, kMailPage, "btnAway", 16, 424, 84, 20, true);
    // The foot is one row from 16 to 324 with gaps of 2 or 4 pixels: 16 to 100, 104 to 124, the
    // page number 126 to 166, then 168 to 188, 192 to 256 and 260 to 324. Widening one button
    // means shifting those after it.
    SizedButton(main, kMailPage, "btnPrevPage", 104, 424, 20, 20).Text("text", "<");
    TextLine(main, "stbPage", 126, 426, 40).Text("text_style", "center");
    SizedButton(main, kMailPage, "btnNextPage", 168, 424, 20, 20).Text("text", ">");
    // This caption and the next are fixed Spanish text, "refresh" and "delete", written into the
    // script as they stand; a longer word has to fit the 64 pixels.
    SizedButton(main, kMailPage, "btnReload", 192, 424, 64, 20).Text("text", "Actualizar");
    SizedButton(main, kMailPage, "btnDelete", 260, 424, 64, 20).Text("text", "Borrar");

    // The surface page goes first, and when it fails the form is not written, so no new form
    // appears that names surfaces missing from the disk.
    return surfaces.Write(GuiPagePath(folder, kMailPage)) && form.Write(GuiPagePath(folder, "MailSystem.frm"));
}

// A row is 308 by 60, the window's 340 less a margin of 16 on each side, and as large as the empty
// mail panel. Its rectangle starts at 0, 0, so the script does not fix where a row stands in the
// list.
bool MailScriptWriter::WriteMailSlot(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfSlotBack", 308, 60, 34, 40, 60, 230);
    surfaces.ColourSurface("srfSlotFocus", 308, 60, 50, 60, 90, 230);
    // Four icons for the four cases of unread or read, with or without an attachment. No component
    // of this form names them, so the choice is made outside the script.
    PictureSurface(surfaces, "srfIconMail", "Game.rsr", GamePictureNamed(GamePictures(), "PicMailUnread"));
    PictureSurface(surfaces, "srfIconMailAttach", "Game.rsr", GamePictureNamed(GamePictures(), "PicMailAttach"));
    PictureSurface(surfaces, "srfIconMailRead", "Game.rsr", GamePictureNamed(GamePictures(), "PicMailRead"));
    PictureSurface(surfaces, "srfIconMailAttachRead", "Game.rsr",
                   GamePictureNamed(GamePictures(), "PicMailAttachRead"));
    PictureSurface(surfaces, "srfLockBtnUp", "Game.rsr", GamePictureNamed(GamePictures(), "PicLockButton"));
    PictureSurface(surfaces, "srfLockBtnDown", "Game.rsr", GamePictureNamed(GamePictures(), "PicLockButtonDown"));
    PictureSurface(surfaces, "srfLockBtnFocus", "Game.rsr", GamePictureNamed(GamePictures(), "PicLockButtonFocus"));
    PictureSurface(surfaces, "srfUnLockBtnUp", "Game.rsr", GamePictureNamed(GamePictures(), "PicUnlockButton"));
    PictureSurface(surfaces, "srfUnLockBtnDown", "Game.rsr", GamePictureNamed(GamePictures(), "PicUnlockButtonDown"));
    PictureSurface(surfaces, "srfUnLockBtnFocus", "Game.rsr", GamePictureNamed(GamePictures(), "PicUnlockButtonFocus"));
    SizedButtonSurfaces(surfaces, 20, 20);

    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 308, 60);
    // Covers the whole row and comes first, so the labels, the lock and the selection box lie over
    // it. Down and focus share one surface, and disabled looks like up.
    main.Child("button", "btnSlot")
        .Rect(0, 0, 308, 60)
        .Text("surface_file", kSlotPage)
        .Text("surface_up", "srfSlotBack")
        .Text("surface_down", "srfSlotFocus")
        .Text("surface_focus", "srfSlotFocus")
        .Text("surface_disable", "srfSlotBack");
    TextLine(main, "stbName", 40, 6, 180);
    TextLine(main, "stbContent", 40, 24, 200);
    TextLine(main, "stbDay", 40, 42, 180);
    // Given no surfaces here: the page holds one set of three looks for locking and one for
    // unlocking, and the form settles on neither.
    main.Child("button", "btnLock").Rect(250, 6, 24, 20);
    // The row's selection box: ticked while down.
    PictureButton(surfaces, main, kSlotPage, "btnCheckBox", 280, 6, "PicCheckBox").Bool("togglemode", true);
    // PictureButton is handed the surface writer along with the form, so the page must not be
    // written before the last button is placed.
    return surfaces.Write(GuiPagePath(folder, kSlotPage)) && form.Write(GuiPagePath(folder, "MailSystemSlot.frm"));
}

// Built like the mail window, with its own copies of the shared surface names: srfBack,
// srfInputBack and srfContentBack have other sizes here, so a component must name kReadPage and
// not the mail window's page.
bool MailScriptWriter::WriteMailRead(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 330, 360, 22, 28, 44, 240);
    surfaces.ColourSurface("srfInputBack", 130, 18, 12, 14, 22);
    surfaces.ColourSurface("srfContentBack", 298, 120, 12, 14, 22);
    surfaces.ColourSurface("srfAttachBack", 298, 80, 30, 36, 56);
    // The attachment's row: its slot sunk, and the take button saying what it does, its flicker a glow round
    // its rim that leaves the caption clear.
    PictureSurface(surfaces, "srfAttachItemBack", "Game.rsr", GamePictureNamed(GamePictures(), "PicMailAttachSlot"));
    surfaces.ColourSurface("srfAttachDisable", 280, 76, 10, 10, 14, 160);
    PictureSurface(surfaces, "srfBtnAttachActionEffect", "Game.rsr",
                   GamePictureNamed(GamePictures(), "PicMailTakeGlow"));
    PictureSurface(surfaces, "srfIconDay", "Game.rsr", GamePictureNamed(GamePictures(), "PicSendDate"));
    PictureSurface(surfaces, "srfIconKoldaSend", "Game.rsr", GamePictureNamed(GamePictures(), "PicKoldaSend"));
    PictureSurface(surfaces, "srfIconKoldaReq", "Game.rsr", GamePictureNamed(GamePictures(), "PicKoldaAsk"));
    PictureSurface(surfaces, "srfLock", "Game.rsr", GamePictureNamed(GamePictures(), "PicLocked"));
    PictureSurface(surfaces, "srfUnLock", "Game.rsr", GamePictureNamed(GamePictures(), "PicUnlocked"));
    TabSurfaces(surfaces);
    // One size for the close button and one for the three buttons at the foot.
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{90L, 24L}})
        SizedButtonSurfaces(surfaces, w, h);

    GuiScriptWriter form;
    // Beside the mail window, which stays open under it.
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(684, 120, 330, 360)
                     .Text("surface_file", kReadPage)
                     .Text("surface", "srfBack");
    TextLine(main, "stbTitle", 30, 2, 200);
    SizedButton(main, kReadPage, "btnClose", 308, 4, 16, 16);
    auto& tabs = main.Child("tabbutton", "tabButton")
                     .Rect(16, 20, 200, 18)
                     .Text("font_name", "Default")
                     .Number("font_height", 90);
    TabFaces(tabs, kReadPage, 80);
    TextLine(main, "stbTargetNameTitle", 16, 46, 60);
    main.Child("inputbox", "ipbTargetName")
        .Rect(60, 44, 130, 18)
        .Text("surface_file", kReadPage)
        .Text("surface", "srfInputBack");
    // The icon fills the gap between the name field, which ends at 60 + 130 = 190, and the day's
    // text at 218.
    main.Child("panel", "pnlIconDay")
        .Rect(198, 45, 16, 16)
        .Text("surface_file", kReadPage)
        .Text("surface", "srfIconDay");
    TextLine(main, "stbDay", 218, 46, 106);
    TextLine(main, "stbSendDate", 16, 66, 270);
    // Starts out with the open lock. srfLock is in the page but named by no component, so the
    // locked look has to be set by code.
    main.Child("dialog", "dlgLock").Rect(296, 64, 20, 18).Text("surface_file", kReadPage).Text("surface", "srfUnLock");
    TextLine(main, "stbMailContentTitle", 16, 86, 200);
    main.Child("inputbox", "ipbMailContent")
        .Rect(16, 104, 298, 120)
        .Text("surface_file", kReadPage)
        .Text("surface", "srfContentBack");
    auto& attach = main.Child("dialog", "dlgAttach")
                       .Rect(16, 232, 298, 80)
                       .Text("surface_file", kReadPage)
                       .Text("surface", "srfAttachBack");
    TextLine(attach, "stbAttachTitle", 8, 4, 200);
    attach.Child("dialog", "dlgAttachItem")
        .Rect(8, 24, 32, 32)
        .Text("surface_file", kReadPage)
        .Text("surface", "srfAttachItemBack");
    TextLine(attach, "stbAttachCategory", 48, 24, 120);
    TextLine(attach, "stbAttachKolda", 48, 42, 100);
    // This icon and the next take the same 16 by 16 pixels at 150, 42, and the later one lies on
    // top. The form hides neither, so whoever shows one has to hide the other.
    attach.Child("panel", "pnlIconKoldaSend")
        .Rect(150, 42, 16, 16)
        .Text("surface_file", kReadPage)
        .Text("surface", "srfIconKoldaSend");
    attach.Child("panel", "pnlIconKoldaReq")
        .Rect(150, 42, 16, 16)
        .Text("surface_file", kReadPage)
        .Text("surface", "srfIconKoldaReq");
    // Adds to both writers, as the row's selection box does, so it has to come before the page is
    // written.
    PictureButton(surfaces, attach, kReadPage, "btnAttachAction", 200, 30, "PicMailTake");
    TextLine(attach, "stbAttachMessage", 48, 60, 240);
    // Three buttons of 90 with gaps of 14: 16 to 106, 120 to 210 and 224 to 314, which leaves the
    // 16 pixel margin of the 330 wide window.
    SizedButton(main, kReadPage, "btnReply", 16, 324, 90, 24);
    SizedButton(main, kReadPage, "btnReturn", 120, 324, 90, 24);
    SizedButton(main, kReadPage, "btnDelete", 224, 324, 90, 24);
    return surfaces.Write(GuiPagePath(folder, kReadPage)) && form.Write(GuiPagePath(folder, "MailSystemRead.frm"));
}

} // namespace vyr_dialogs_tools
