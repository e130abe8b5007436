/*
 * Adds ready-made scroll bars, text lines, buttons and tab strips to a form, and writes the flat
 * surfaces that the buttons and tabs name. Form and surface page meet only through strings:
 * SizedButton and SizedButtonSurfaces build the same names from a width and height, TabFaces and
 * TabSurfaces from a look and a part. A page that uses one of a pair needs the other with matching
 * values. The helpers that add or dress a component return its block, so callers can chain further
 * settings.
 */
#include "tools/dialogs/SizedButtonScript.h"

#include <algorithm>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiScriptBlock;
using vyr_guiscript::GuiScriptWriter;

namespace {
// A 100 by 20 button gives "100x20". Both the surface names and the buttons' references to them
// end in this, so the format has one home.
std::string SizeOf(long w, long h)
{
    return std::to_string(w) + "x" + std::to_string(h);
}
} // namespace

// The thumb is a third of the height, capped at 39: a bar of 90 gets 30, one of 300 gets 39
// instead of 100. The cap takes hold from a height of 117.
GuiScriptBlock& ListScrollBar(GuiScriptBlock& parent, const std::string& name, long x, long y, long w, long h)
{
    return parent.Child("scrollbar", name)
        .Rect(x, y, w, h)
        .Number("slider_width", w)
        .Number("slider_height", std::min(39L, h / 3))
        .Number("button_width", 0)
        .Number("button_height", 0)
        .Text("surface_file", "GameCommon.srf")
        .Text("layout_surface", "srfScrollLayout")
        .Text("slider_surface", "srfScrollMedium");
}

GuiScriptBlock& TextLine(GuiScriptBlock& parent, const std::string& name, long x, long y, long w)
{
    return parent.Child("staticbox", name).Rect(x, y, w, 16).Text("font_name", "Default").Number("font_height", 90);
}

// Names surfaces without creating them, so `page` needs a SizedButtonSurfaces call for the same
// width and height.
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
        // The first match wins and case counts, so a name holding both "Exit" and "Help" gets the
        // "X". A name with none of these words gets no caption, and a button 21 wide is not
        // considered at all.
        if (name.find("Close") != std::string::npos || name.find("Exit") != std::string::npos)
            button.Text("text", "X");
        else if (name.find("Help") != std::string::npos)
            button.Text("text", "?");
        else if (name.find("Minimize") != std::string::npos)
            button.Text("text", "\xE2\x80\x93");
    }
    return button;
}

GuiScriptBlock& ButtonCaption(GuiScriptBlock& button, const std::string& text)
{
    return button.Text("text", text).Text("font_name", "Default").Number("font_height", 90);
}

// Needed once for each button size on a page, however many buttons share it.
void SizedButtonSurfaces(GuiScriptWriter& surfaces, long w, long h)
{
    const std::string size = SizeOf(w, h);
    surfaces.ColourSurface("srfButtonUp" + size, w, h, 56, 70, 100);
    surfaces.ColourSurface("srfButtonDown" + size, w, h, 30, 120, 190);
    surfaces.ColourSurface("srfButtonFocus" + size, w, h, 80, 94, 126);
}

// Makes nine surfaces, three looks by three parts, with ends 4 wide and a middle 8 wide. `h`
// should be the strip's height. The inner pairs hold pointers into `looks`, which outlives the
// loop.
void TabSurfaces(GuiScriptWriter& surfaces, long h, const TabLooks& looks)
{
    for (const auto& [part, width] : {std::pair{"left", 4L}, std::pair{"center", 8L}, std::pair{"right", 4L}})
        for (const auto& [stem, c] : {std::pair{"srfTab_", looks.plain}, std::pair{"srfTabSel_", looks.chosen},
                                      std::pair{"srfTabFoc_", looks.pointed}})
            surfaces.ColourSurface(std::string(stem) + part, width, h, c[0], c[1], c[2]);
}

// Refers to the nine names TabSurfaces makes, so `page` has to be one that it was called for.
GuiScriptBlock& TabFaces(GuiScriptBlock& tabs, const char* page, long unselWidth)
{
    tabs.Text("surface_file", page).Number("tab_unsel_width", unselWidth);
    for (const char* part : {"left", "center", "right"}) {
        tabs.Text(std::string("surface_") + part, std::string("srfTab_") + part);
        tabs.Text(std::string("surface_sel_") + part, std::string("srfTabSel_") + part);
        tabs.Text(std::string("surface_foc_") + part, std::string("srfTabFoc_") + part);
    }
    return tabs;
}

} // namespace vyr_dialogs_tools
