// Flat colours, laid out where the windows expect their components.
#include "tools/dialogs/FriendScriptWriter.h"

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

bool FriendScriptWriter::WriteFriendSet(const std::string& folder)
{
    return WriteCommuTarget(folder);
}

bool FriendScriptWriter::WriteCommuTarget(const std::string& folder)
{
    constexpr const char* kPage = "CommuTarget.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 170, 42, 26, 34, 56, 230);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(427, 3, 170, 42).Text("surface_file", kPage).Text("surface", "srfBack");
    TextLine(main, "sttName", 8, 5, 154).Number("text_color_red", 255).Number("text_color_green", 255).Number("text_color_blue", 255);
    TextLine(main, "sttType", 8, 22, 154).Number("text_color_red", 255).Number("text_color_green", 219).Number("text_color_blue", 71);
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "CommuTarget.frm"));
}

} // namespace vyr_dialogs_tools
