// The demo screen, written with the script and texture page writers. Each
// sprite keeps a texel away from its cell's edges so filtering never reaches
// the neighbouring cell.
#include "tools/guiscript/GuiDemoScreens.h"

#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/guiscript/GuiTexturePageWriter.h"

namespace vyr_guiscript {

// Builds a small texture page and the three scripts that lead to it: the form names surfaces, the
// surfaces name a resource, and the resource names the picture. The names have to agree between
// the scripts. An empty folder means the current one, since "/gui/..." would otherwise start at
// the root of the file system.
bool WriteGuiDemoScreens(const std::string& dataFolder)
{
    const std::string root = dataFolder.empty() ? std::string(".") : dataFolder;
    GuiTexturePageWriter page(64, 16);
    page.Fill(0, 0, 16, 16, 200, 200, 200);
    page.Fill(16, 0, 32, 16, 40, 40, 110);
    page.Fill(32, 0, 48, 16, 0, 190, 0);
    page.Fill(48, 0, 64, 16, 230, 120, 0);

    GuiScriptWriter rsr;
    rsr.Resource("Page", "demo.png");

    GuiScriptWriter srf;
    // The first cell spans 0 to 16, so its inset is 1 to 15; the second, from 16 to 32, gives 17
    // to 31.
    const GuiScriptWriter::Texels outline{1, 1, 15, 15};
    srf.Surface("outline_top", "Demo.rsr", "Page", 0, 0, 200, 3, outline);
    srf.Surface("outline_bottom", "Demo.rsr", "Page", 0, 117, 200, 3, outline);
    srf.Surface("outline_left", "Demo.rsr", "Page", 0, 0, 3, 120, outline);
    srf.Surface("outline_right", "Demo.rsr", "Page", 197, 0, 3, 120, outline);
    // Fills what the 3 wide outline leaves of 200 by 120: 194 by 114.
    srf.Surface("center", "Demo.rsr", "Page", 3, 3, 194, 114, {17, 1, 31, 15});
    srf.Surface("ok_up", "Demo.rsr", "Page", 0, 0, 60, 24, {33, 1, 47, 15});
    srf.Surface("cancel_up", "Demo.rsr", "Page", 0, 0, 60, 24, {49, 1, 63, 15});

    GuiScriptWriter frm;
    // Centred on a 1024 by 768 screen: 412 + 200 + 412 and 324 + 120 + 324.
    auto& dialog = frm.Block("dialog", "Demo").Rect(412, 324, 200, 120).Text("surface_file", "Demo.srf");
    for (const char* piece : {"center", "outline_top", "outline_bottom", "outline_left", "outline_right"})
        dialog.Text("surface", piece);
    dialog.Child("button", "Ok").Rect(20, 80, 60, 24).Text("surface_file", "Demo.srf").Text("surface", "ok_up");
    dialog.Child("button", "Cancel")
        .Rect(120, 80, 60, 24)
        .Text("surface_file", "Demo.srf")
        .Text("surface", "cancel_up");

    // Stops at the first file that fails; those already written stay.
    return page.Write(root + "/texture/gui/demo.png") && rsr.Write(root + "/gui/Demo.rsr") &&
           srf.Write(root + "/gui/Demo.srf") && frm.Write(root + "/gui/Demo.frm");
}

} // namespace vyr_guiscript
