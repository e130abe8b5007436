#include "tools/dialogs/SizedButtonScript.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiScriptBlock;
using vyr_guiscript::GuiScriptWriter;

namespace {
std::string SizeOf(long w, long h)
{
    return std::to_string(w) + "x" + std::to_string(h);
}
} // namespace

GuiScriptBlock& TextLine(GuiScriptBlock& parent, const std::string& name, long x, long y, long w)
{
    return parent.Child("staticbox", name).Rect(x, y, w, 16).Text("font_name", "Default").Number("font_height", 90);
}

GuiScriptBlock& SizedButton(GuiScriptBlock& parent, const char* page, const std::string& name, long x, long y, long w,
                            long h, bool toggle)
{
    const std::string size = SizeOf(w, h);
    auto& button = parent.Child("button", name)
                       .Rect(x, y, w, h)
                       .Text("surface_file", page)
                       .Text("surface_up", "srfButtonUp" + size)
                       .Text("surface_down", "srfButtonDown" + size)
                       .Text("surface_focus", "srfButtonFocus" + size)
                       .Text("surface_disable", "srfButtonDown" + size)
                       .Text("font_name", "Default")
                       .Number("font_height", 90);
    if (toggle)
        button.Bool("togglemode", true);
    // The small corner buttons say what they do: close, help, or fold the window away.
    if (w <= 20 && h <= 20) {
        if (name.find("Close") != std::string::npos || name.find("Exit") != std::string::npos)
            button.Text("text", "X");
        else if (name.find("Help") != std::string::npos)
            button.Text("text", "?");
        else if (name.find("Minimize") != std::string::npos)
            button.Text("text", "\xE2\x80\x93");
    }
    return button;
}

void SizedButtonSurfaces(GuiScriptWriter& surfaces, long w, long h)
{
    const std::string size = SizeOf(w, h);
    surfaces.ColourSurface("srfButtonUp" + size, w, h, 56, 70, 100);
    surfaces.ColourSurface("srfButtonDown" + size, w, h, 30, 120, 190);
    surfaces.ColourSurface("srfButtonFocus" + size, w, h, 80, 94, 126);
}

} // namespace vyr_dialogs_tools
