// Where a headless run leaves one PNG per screen it shows: VYR_SHOTS names
// a folder, and each screen's frame goes to shot_<screen>.png in it.
#pragma once

#include <string>
#include <string_view>

// The PNG for a screen's name; empty when VYR_SHOTS is not set.
std::string VyrCapturePath(std::string_view screen);
