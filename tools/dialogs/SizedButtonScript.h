// The plain parts the dialog pages are laid out with: a text line and a button
// whose flat surfaces carry their size in their names ("srfButtonUp20x20"),
// since a surface draws at its own size.
#pragma once

#include <string>

#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

vyr_guiscript::GuiScriptBlock& TextLine(vyr_guiscript::GuiScriptBlock& parent, const std::string& name, long x, long y,
                                        long w);
vyr_guiscript::GuiScriptBlock& SizedButton(vyr_guiscript::GuiScriptBlock& parent, const char* page,
                                           const std::string& name, long x, long y, long w, long h,
                                           bool toggle = false);
// The up, down and focus surfaces of a button of that size (disabled, it shows its down look).
void SizedButtonSurfaces(vyr_guiscript::GuiScriptWriter& surfaces, long w, long h);

} // namespace vyr_dialogs_tools
