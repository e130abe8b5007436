// Scancode and virtual-key tables of the keyboard source.
#include "port/input/VyrSdlKey.h"

namespace vyrsdlkey_detail {

// Translates SDL scancodes to Windows virtual-key codes and back. Letters, digits, function keys
// and keypad keys lie in consecutive ranges and are mostly computed by offset; the rest are found
// by a linear search of small tables. Several scancodes can give the same key, as 40 and 88 both
// give 0x0D, so the way back has its own table that picks one scancode for each key it lists.
struct Par {
    unsigned scancode;
    unsigned key;
};

constexpr Par kFixed[] = {
    {40, 0x0D}, {88, 0x0D},  {41, 0x1B},  {282, 0x1B}, {42, 0x08},  {43, 0x09},  {44, 0x20},  {45, 0xBD}, {46, 0xBB},
    {47, 0xDB}, {48, 0xDD},  {49, 0xDC},  {51, 0xBA},  {52, 0xDE},  {53, 0xC0},  {54, 0xBC},  {55, 0xBE}, {56, 0xBF},
    {57, 0x14}, {70, 0x2C},  {71, 0x91},  {72, 0x13},  {73, 0x2D},  {74, 0x24},  {75, 0x21},  {76, 0x2E}, {77, 0x23},
    {78, 0x22}, {79, 0x27},  {80, 0x25},  {81, 0x28},  {82, 0x26},  {83, 0x90},  {84, 0x6F},  {85, 0x6A}, {86, 0x6D},
    {87, 0x6B}, {224, 0x11}, {228, 0x11}, {225, 0x10}, {229, 0x10}, {226, 0x12}, {230, 0x12},
};

// Keypad 1..9, 0 and period (scancodes 89..99) without Num Lock.
constexpr unsigned kKeypadNumLockOff[] = {0x23, 0x28, 0x22, 0x25, 0x0C, 0x27, 0x24, 0x26, 0x21, 0x2D, 0x2E};
// Same order as the table above, indexed by scancode - 89, so the 0 key comes tenth and the period
// last.
constexpr unsigned kKeypadNumLockOn[] = {0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x60, 0x6E};

// Where keys share a code, this names the one to query: 0x10 gives 225 and not 229, and 0x25 gives
// the arrow key 80, not keypad 4.
constexpr Par kInverse[] = {
    {42, 0x08}, {43, 0x09}, {40, 0x0D}, {225, 0x10}, {224, 0x11}, {226, 0x12}, {72, 0x13}, {41, 0x1B}, {44, 0x20},
    {75, 0x21}, {78, 0x22}, {77, 0x23}, {74, 0x24},  {80, 0x25},  {82, 0x26},  {79, 0x27}, {81, 0x28}, {70, 0x2C},
    {73, 0x2D}, {76, 0x2E}, {85, 0x6A}, {87, 0x6B},  {86, 0x6D},  {99, 0x6E},  {84, 0x6F}, {83, 0x90}, {71, 0x91},
    {46, 0xBB}, {54, 0xBC}, {45, 0xBD}, {55, 0xBE},  {56, 0xBF},  {53, 0xC0},  {47, 0xDB}, {49, 0xDC}, {48, 0xDD},
};

// 0 means the keycode is no letter, which lets callers fall back to something else.
unsigned LetterOfKeycode(unsigned keycode)
{
    if (keycode >= 'a' && keycode <= 'z')
        return keycode - 'a' + 'A';
    if (keycode >= 'A' && keycode <= 'Z')
        return keycode;
    return 0;
}

} // namespace vyrsdlkey_detail

unsigned VyrSdlKey_ScancodeToKey(unsigned scancode, unsigned keycode, bool num_lock)
{
    using namespace vyrsdlkey_detail;
    if (scancode >= 4 && scancode <= 29) {
        // The layout's letter wins: scancode 4 with keycode q gives Q. If the keycode is no Latin
        // letter, the position decides and scancode 4 gives A.
        const unsigned letter = LetterOfKeycode(keycode);
        return letter ? letter : 'A' + (scancode - 4);
    }
    if (scancode >= 30 && scancode <= 38)
        return 0x31 + (scancode - 30);
    // Scancodes place 0 after 9, while key codes place it before 1, so it cannot share the offset
    // above.
    if (scancode == 39)
        return 0x30;
    if (scancode >= 58 && scancode <= 69)
        return 0x70 + (scancode - 58);
    if (scancode >= 89 && scancode <= 99)
        return num_lock ? kKeypadNumLockOn[scancode - 89] : kKeypadNumLockOff[scancode - 89];
    for (const Par& p : kFixed)
        if (p.scancode == scancode)
            return p.key;
    // Reached by scancodes outside every range and table; they still translate if the layout puts
    // a letter on them.
    return LetterOfKeycode(keycode);
}

unsigned VyrSdlKey_KeyToScancode(unsigned key)
{
    using namespace vyrsdlkey_detail;
    if (key >= 0x41 && key <= 0x5A)
        return 4 + (key - 0x41);
    if (key >= 0x31 && key <= 0x39)
        return 30 + (key - 0x31);
    if (key == 0x30)
        return 39;
    if (key >= 0x70 && key <= 0x7B)
        return 58 + (key - 0x70);
    // Num Lock digit codes lead to the keypad keys, for example 0x65 to scancode 93; 0x60 is apart
    // because its scancode follows that of 9.
    if (key >= 0x61 && key <= 0x69)
        return 89 + (key - 0x61);
    if (key == 0x60)
        return 98;
    for (const Par& p : kInverse)
        if (p.key == key)
            return p.scancode;
    return 0;
}
