// The lobby's backdrop world, "VYR_Select_Character": the ground round the
// four spots where the lobby shows a character, with the sky behind them.
#pragma once

#include <string>

namespace vyr_demo {

bool WriteBackgroundSelectionDemo(const std::string& folder);

// The races' spots stand at this height; the ground lies level with them.
inline constexpr float kHeightBackgroundSelection = 52.0f;
// The sky behind the model, a blue no figure wears.
inline constexpr unsigned char kSkyBackgroundSelection[3] = {110, 150, 230};

} // namespace vyr_demo
