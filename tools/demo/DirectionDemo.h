// The demo's direction play: the camera spline of "property/direct.dsf"
// and "script/sl.lua", whose Demo_Directo builds the scene the server asks
// for through direction link 1.
#pragma once

#include <string>

namespace vyr_demo {

bool WriteAddressDemo(const std::string& folder);

// The camera path the rank battle's arena plays as its match begins, as the client names it.
inline constexpr const char* kSplineArena = "Battle_arena_001";

// The camera's spline: a pan along x, from -6 to 6, 4 units up and 14 back
// from the world's origin, looking along +z; what a test checks the camera against.
inline constexpr const char* kSplineDemo = "Demo_Camara";
inline constexpr float kSplineFromX = -6.0f, kSplineUntilX = 6.0f, kSplineHeight = 4.0f, kSplineBackground = -14.0f;

} // namespace vyr_demo
