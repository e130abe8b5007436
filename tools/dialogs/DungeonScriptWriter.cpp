#include "tools/dialogs/DungeonScriptWriter.h"

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {
constexpr const char* kBoardPage = "QWXJBoardGui.srf";
} // namespace

bool DungeonScriptWriter::WriteDungeonSet(const std::string& folder)
{
    return WriteQWXJBoard(folder);
}

bool DungeonScriptWriter::WriteQWXJBoard(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBoardBack", 280, 400, 36, 26, 30);
    surfaces.ColourSurface("srfNeedItem", 110, 90, 90, 40, 40);
    surfaces.ColourSurface("srfBar", 256, 22, 16, 12, 14);
    SizedButtonSurfaces(surfaces, 86, 26);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(372, 184, 280, 400)
                     .Text("surface_file", kBoardPage)
                     .Text("surface", "srfBoardBack");
    TextLine(main, "sttTitle", 12, 10, 256);
    TextLine(main, "stbQWXJSetup", 12, 36, 256);
    main.Child("htmlbox", "hbxExplain").Rect(12, 60, 256, 140);
    main.Child("panel", "pnlAttachItem").Rect(116, 247, 32, 32);
    main.Child("panel", "pnlBar").Rect(12, 318, 256, 22).Text("surface_file", kBoardPage).Text("surface", "srfBar");
    TextLine(main, "stbBarText", 16, 321, 248);
    SizedButton(main, kBoardPage, "btnRequestPartyMatching", 8, 360, 86, 26);
    SizedButton(main, kBoardPage, "btnDirectEnter", 97, 360, 86, 26);
    SizedButton(main, kBoardPage, "btnCancel", 186, 360, 86, 26);
    return GuiScriptWriter().Write(GuiPagePath(folder, "QWXJBoardGui.rsr")) &&
           surfaces.Write(GuiPagePath(folder, kBoardPage)) && form.Write(GuiPagePath(folder, "QWXJBoardGui.frm"));
}

} // namespace vyr_dialogs_tools
