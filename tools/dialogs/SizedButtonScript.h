// The plain parts the dialog pages are laid out with: a text line and a button
// whose flat surfaces carry their size in their names ("srfButtonUp20x20"),
// since a surface draws at its own size.
#pragma once

#include <string>

#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

// A list's vertical scroll bar without arrows, in the game's shared look ("GameCommon.srf"): a dark groove
// and a light thumb a third of it long at most.
vyr_guiscript::GuiScriptBlock& ListScrollBar(vyr_guiscript::GuiScriptBlock& parent, const std::string& name, long x,
                                             long y, long w, long h);
vyr_guiscript::GuiScriptBlock& TextLine(vyr_guiscript::GuiScriptBlock& parent, const std::string& name, long x, long y,
                                        long w);
vyr_guiscript::GuiScriptBlock& SizedButton(vyr_guiscript::GuiScriptBlock& parent, const char* page,
                                           const std::string& name, long x, long y, long w, long h,
                                           bool toggle = false);
// A caption on a button, in the pages' font: what a button whose faces are its own does, in a word or a mark.
vyr_guiscript::GuiScriptBlock& ButtonCaption(vyr_guiscript::GuiScriptBlock& button, const std::string& text);
// The up, down and focus surfaces of a button of that size (disabled, it shows its down look).
void SizedButtonSurfaces(vyr_guiscript::GuiScriptWriter& surfaces, long w, long h);

// A tab strip's tab faces, plain, chosen and under the pointer, each a left end, a middle and a right end
// ("srfTab_left", "srfTabSel_center", "srfTabFoc_right"...); without them a strip draws white blocks.
struct TabLooks {
    int plain[3] = {44, 52, 76};
    int chosen[3] = {70, 90, 140};
    int pointed[3] = {56, 68, 100};
};
void TabSurfaces(vyr_guiscript::GuiScriptWriter& surfaces, long h = 18, const TabLooks& looks = {});
// The strip's tabs shown with those faces of the page, each unchosen tab `unselWidth` wide.
vyr_guiscript::GuiScriptBlock& TabFaces(vyr_guiscript::GuiScriptBlock& tabs, const char* page, long unselWidth);

} // namespace vyr_dialogs_tools
