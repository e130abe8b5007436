// The demo's weather: rain over every field at the higher weather detail,
// its streak picture, its sound, and the player option that turns it off.
#pragma once

#include <string>

namespace vyr_demo {

// The fields' first weather id: the rain emitter of the weather files.
inline constexpr int kDemoRain = 0;
// The rain's colour at the middle of a drop's life, which a test of the drawn world looks for.
inline constexpr unsigned char kRainColor[4] = {170, 190, 220, 160};

// The streak under each level's texture folder and the rain's sound.
bool WriteWeatherDemo(const std::string& folder);

// The system options of a player who turned the weather effects off (the lowest detail, which shows no
// weather): the screens the road tests read stay free of streaks.
bool WriteWeatherOff(const std::string& folder);

} // namespace vyr_demo
