// The stored option values that the desktop and the touch option windows both
// show as a number: the key, the control's range and the two conversions, so
// that both windows write a value alike (the touch rows round a stored value
// to the nearest on reading, where the desktop sliders drop the fraction).
#pragma once

#include <span>

struct SVyrOptionControl {
    unsigned int uiKey;
    int iMin, iMax;
    float fToControl; // control = stored x this, the fraction dropped, then clamped
    float fToStored;  // stored = control x this
    int iUnset;       // the control for a stored value of 0 or less; below iMin: none
};

std::span<const SVyrOptionControl> Logic_OptionControls();
// Null for a key no window shows as a number.
const SVyrOptionControl* Logic_OptionControl(unsigned int key);
int Logic_OptionControlFromStored(unsigned int key, float stored);
// The control is clamped to its range first.
float Logic_OptionStoredFromControl(unsigned int key, int control);
// The storage's value of the key as its control.
int Logic_OptionControlOfStored(unsigned int key);
