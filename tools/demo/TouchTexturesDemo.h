// The touch windows' images: panels, cards, slots, tabs and buttons.
#pragma once
#include <string>
#include <vector>

namespace vyr_demo {

// Each a white shape with rounded corners and a faint rim: the window that
// shows it tints it with its own colour, so one image serves every use.
bool WriteTexturesTouchDemo(const std::string& folder);
// Their file names under texture/gui.
std::vector<std::string> TexturesTouchDemo();

} // namespace vyr_demo
