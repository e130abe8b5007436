/*
 * Converts stored option values to whole slider numbers and back, driven by one constant table
 * that holds each key's range and its two factors. Reading scales the storage's float, holds it to
 * the range and drops the fraction; writing clamps the number first and then multiplies it back. A
 * key without a row passes through both ways with neither scaling nor clamping.
 */
#include "VyrClient/Client/Main/logic/VyrOptionFileSliders.h"

#include <algorithm>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"

namespace {
// Gamma 1.0 is 25 on its slider; the music's 0.5 is its full slider.
constexpr SVyrOptionControl kControls[] = {
    {2003, 0, 100, 25.0f, 0.04f, -1},   // VIDEO_GAMMA
    {2005, 0, 3, 1.0f, 1.0f, -1},       // PRESET
    {2006, 0, 3, 1.0f, 1.0f, -1},       // TERRAIN_RANGE
    {2007, 0, 3, 1.0f, 1.0f, -1},       // OBJECT_RANGE
    {2015, 0, 3, 1.0f, 1.0f, -1},       // MAGIC_EFFECT
    {2016, 0, 1, 1.0f, 1.0f, -1},       // WEATHER_EFFECT
    {2017, 0, 2, 1.0f, 1.0f, -1},       // TEXTURE_LEVEL
    {2021, 30, 240, 1.0f, 1.0f, 60},    // FPS: no cap stored reads as 60
    {4000, 0, 100, 100.0f, 0.01f, -1},  // MAIN_VOLUME
    {4001, 0, 100, 200.0f, 0.005f, -1}, // BACK_VOLUME
    {4002, 0, 100, 100.0f, 0.01f, -1},  // EFFECT_VOLUME
    {4003, 0, 100, 100.0f, 0.01f, -1},  // ENV_VOLUME
    {6005, 0, 100, 100.0f, 0.01f, -1},  // MOUSE_DASH
    {6006, 0, 30, 1.0f, 1.0f, -1},      // MOUSE_FOV
    {6007, 0, 20, 1.0f, 1.0f, -1},      // MOUSE_VIEW_POINT
};
} // namespace

std::span<const SVyrOptionControl> Logic_OptionControls()
{
    return kControls;
}

const SVyrOptionControl* Logic_OptionControl(unsigned int key)
{
    const auto it = std::find_if(std::begin(kControls), std::end(kControls),
                                 [key](const SVyrOptionControl& c) { return c.uiKey == key; });
    return it == std::end(kControls) ? nullptr : &*it;
}

int Logic_OptionControlFromStored(unsigned int key, float stored)
{
    const SVyrOptionControl* c = Logic_OptionControl(key);
    if (!c)
        return static_cast<int>(stored);
    // Only a row whose iUnset lies inside its range answers here: key 2021 stored as 0 reads as
    // 60, not as its minimum 30. The rows with -1 go on to the scaling.
    if (stored <= 0.0f && c->iUnset >= c->iMin)
        return c->iUnset;
    // In float, as the stored text was: 0.29 x 100 gives 29, 0.255 x 100 gives 25.
    const float scaled = stored * c->fToControl;
    // The negated test also catches NaN, which would otherwise reach the int cast, where its
    // result is undefined.
    if (!(scaled > static_cast<float>(c->iMin)))
        return c->iMin;
    if (scaled >= static_cast<float>(c->iMax))
        return c->iMax;
    return static_cast<int>(scaled);
}

float Logic_OptionStoredFromControl(unsigned int key, int control)
{
    const SVyrOptionControl* c = Logic_OptionControl(key);
    if (!c)
        return static_cast<float>(control);
    // Key 4001 set to 150 is held to 100 and stored as 0.5.
    return static_cast<float>(std::clamp(control, c->iMin, c->iMax)) * c->fToStored;
}

int Logic_OptionControlOfStored(unsigned int key)
{
    return Logic_OptionControlFromStored(key, CQelStorageManager::GetInstance()->GetFloatData(key));
}
