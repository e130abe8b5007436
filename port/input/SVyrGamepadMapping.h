// The gamepad mapping (keys, deadzones, camera sensitivity) and the
// functions that read it from gamepad.ini.
#pragma once
#include <cstdint>

struct SVyrGamepadMapping {
    float stick_deadzone = 0.25f;
    float camera_deadzone = 0.25f;
    float camera_sensitivity = 900.0f;
    std::uint32_t forward = 0x57;
    std::uint32_t backward = 0x53;
    std::uint32_t turn_left = 0x41;
    std::uint32_t turn_right = 0x44;
    std::uint32_t south = 0x0D;
    std::uint32_t east = 0x1B;
    std::uint32_t west = 0x31;
    std::uint32_t north = 0x32;
    std::uint32_t left_trigger = 0x33;
    std::uint32_t right_trigger = 0x34;
    std::uint32_t left_shoulder = 0x5B;
    std::uint32_t right_shoulder = 0x09;
    std::uint32_t dpad_up = 0x26;
    std::uint32_t dpad_down = 0x28;
    std::uint32_t dpad_left = 0x25;
    std::uint32_t dpad_right = 0x27;
    std::uint32_t back = 0x49;
    std::uint32_t start = 0x1B;
};

// True when the file could be opened; only the fields it names change.
bool VyrGamepad_CargarMapeoIni(const char* path, SVyrGamepadMapping& mapping);
// The key named by a value text; 0 when it names none.
std::uint32_t VyrGamepad_ClaveDesdeNombre(const char* name);
// The stick direction code: 0 centred, else 1,15,13,17,2,16,12,14 clockwise from up.
std::int32_t VyrGamepad_StickToMoveFlags(float x, float y, float deadzone);
// The key of an SDL gamepad button (0 for buttons without one).
std::uint32_t VyrGamepad_ButtonKey(const SVyrGamepadMapping& mapping, int button);
