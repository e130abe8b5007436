// Flat colours, laid out where the windows expect their components.
#include "tools/dialogs/FriendScriptWriter.h"

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <string>
#include <tuple>
#include <utility>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

// The friend list is written only if the target plate was.
bool FriendScriptWriter::WriteFriendSet(const std::string& folder)
{
    return WriteCommuTarget(folder) && WriteFriendList(folder);
}

// Places the plate in the middle of a screen 1024 wide: 427 + 170 / 2 = 512.
bool FriendScriptWriter::WriteCommuTarget(const std::string& folder)
{
    constexpr const char* kPage = "CommuTarget.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 170, 42, 26, 34, 56, 230);
    GuiScriptWriter form;
    auto& main =
        form.Block("dialog", "dlgMain").Rect(427, 3, 170, 42).Text("surface_file", kPage).Text("surface", "srfBack");
    // TextLine hands back the line's block, so the colour is set on it directly: white for the
    // name, and yellow (255, 219, 71) for the type below.
    TextLine(main, "sttName", 8, 5, 154)
        .Number("text_color_red", 255)
        .Number("text_color_green", 255)
        .Number("text_color_blue", 255);
    TextLine(main, "sttType", 8, 22, 154)
        .Number("text_color_red", 255)
        .Number("text_color_green", 219)
        .Number("text_color_blue", 71);
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "CommuTarget.frm"));
}

// Lays out the window's fixed parts. The rows themselves are not on the form, just their two
// surfaces on the page.
bool FriendScriptWriter::WriteFriendList(const std::string& folder)
{
    constexpr const char* kPage = "FriendList.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 316, 440, 22, 28, 44, 240);
    // The plain row and the highlighted one have the same size, so one can take the other's place.
    surfaces.ColourSurface("srfBackSpace", 274, 19, 34, 40, 60, 230);
    surfaces.ColourSurface("srfListFoc", 274, 19, 40, 80, 130, 240);
    TabSurfaces(surfaces);
    // Holds each size that the SizedButton calls below use: 16 by 16 for close and help, the four
    // widths of 18 high headers, and 46 or 58 by 22 for the actions. A button of another size
    // needs its pair here too.
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{110L, 18L}, std::pair{36L, 18L}, std::pair{64L, 18L},
                               std::pair{48L, 18L}, std::pair{46L, 22L}, std::pair{58L, 22L}})
        SizedButtonSurfaces(surfaces, w, h);

    GuiScriptWriter form;
    auto& main =
        form.Block("dialog", "dlgMain").Rect(60, 110, 316, 440).Text("surface_file", kPage).Text("surface", "srfBack");
    TextLine(main, "sttDialogTitle", 30, 2, 200);
    SizedButton(main, kPage, "btnClose", 294, 4, 16, 16);
    SizedButton(main, kPage, "btnHelp", 274, 4, 16, 16);
    auto& tabs =
        main.Child("tabbutton", "tabList").Rect(16, 30, 220, 18).Text("font_name", "Default").Number("font_height", 90);
    TabFaces(tabs, kPage, 90);
    SizedButton(main, kPage, "btnTitleName", 24, 74, 110, 18);
    SizedButton(main, kPage, "btnTitleLevel", 136, 74, 36, 18);
    SizedButton(main, kPage, "btnTitleLoc", 174, 74, 64, 18);
    SizedButton(main, kPage, "btnTitleChannel", 244, 74, 48, 18);
    ListScrollBar(main, "scbScroll", 298, 97, 12, 295);
    // The actions' captions: the window gives them only tooltips. "Bloquear" is the long one.
    long x = 12;
    // Each button starts two texels after the one before: 12, 60, 108, 156, 204, then 264 after
    // the wider "Bloquear". The last ends at 310 in a window 316 wide, so a longer caption has
    // little room to grow.
    for (const auto& [name, caption, width] :
         {std::tuple{"btnAdd", "Nuevo", 46L}, std::tuple{"btnParty", "Grupo", 46L}, std::tuple{"btnMail", "Carta", 46L},
          std::tuple{"btnWhisper", "Hablar", 46L}, std::tuple{"btnBlock", "Bloquear", 58L},
          std::tuple{"btnDelete", "Quitar", 46L}}) {
        SizedButton(main, kPage, name, x, 404, width, 22).Text("text", caption);
        x += width + 2;
    }
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "FriendList.frm"));
}

} // namespace vyr_dialogs_tools
