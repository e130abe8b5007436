// The demo player's stored options, as the option window would have saved them: the loading's end
// applies them, and the roads' screens are those of these settings; the first login screen applies the
// display mode.
#pragma once

#include <string>

namespace vyr_demo {

// The demo account's game file (window placement, camera, chat), each demo character's file (quick-slot
// rows) and the system file's display mode under the data folder's user folder: a window, and no frame
// counter. The mode names no size, so the first login screen keeps the window the client opened, whatever
// the screen gave it. The system file keeps what else it holds.
bool WriteOptionsDemo(const std::string& folder);

// The system file's display mode with a size: a window of `width` x `height`, for a run that names the window
// it plays in.
bool WriteScreenDemo(const std::string& folder, int width, int height);

} // namespace vyr_demo
