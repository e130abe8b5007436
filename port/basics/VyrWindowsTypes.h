// The Windows-era plain types and constants the game code is written against,
// given their Windows sizes and values. Only names the code uses live here;
// richer interfaces (Direct3D, the XML DOM, audio) belong to their subsystems.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- integer and pointer types (Windows sizes: DWORD and LONG are 32-bit)
typedef std::uint8_t BYTE;
typedef std::uint16_t WORD;
typedef std::uint32_t DWORD;
// A 32-bit integer rather than a C++ bool: a nonzero value other than 1 also counts as true, so
// test it directly instead of comparing it with TRUE.
typedef std::int32_t BOOL;
typedef std::int32_t INT;
typedef std::uint32_t UINT;
typedef std::int16_t SHORT;
typedef std::uint16_t USHORT;
// Fixed at 32 bits because plain long has 64 on 64-bit Linux; with that, a RECT would grow from 16
// to 32 bytes.
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef std::int64_t LONGLONG;
typedef std::uint64_t ULONGLONG;
typedef std::int64_t INT64;
typedef std::uint64_t UINT64;
typedef char CHAR;
typedef unsigned char UCHAR;
// Follows the compiler's wchar_t, which takes four bytes on Linux, so buffer sizes in bytes must
// come from sizeof and not from an assumed two per character.
typedef wchar_t WCHAR;
typedef float FLOAT;

typedef char* LPSTR;
typedef const char* LPCSTR;
typedef wchar_t* LPWSTR;
typedef const wchar_t* LPCWSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef DWORD* LPDWORD;
typedef BYTE* LPBYTE;

// The three message types are as wide as a pointer, so a message can carry an address through
// them; storing one in a DWORD or LONG would cut it on a 64-bit build.
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;

typedef void* HANDLE;
// Declared without a body: pointers to two distinct incomplete structs keep HWND and HINSTANCE
// from being mixed up at compile time, while either still converts to the untyped HANDLE.
struct HWND__;
typedef HWND__* HWND;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;

// Has every bit set, so it is not null and a null test does not catch it. It is const and not
// constexpr because reinterpret_cast is not allowed in a constant expression.
inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

// Macros, as on Windows, so that a library header defining them too agrees.
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// By Windows convention the count includes the terminating zero, which leaves 259 characters for
// the path itself.
inline constexpr int MAX_PATH = 260;

// ---- COM-style result codes
typedef std::int32_t HRESULT;

inline constexpr HRESULT S_OK = 0;
// A success code despite its name: it is positive, so SUCCEEDED accepts it while a comparison with
// S_OK does not.
inline constexpr HRESULT S_FALSE = 1;
// The failure codes set the top bit, which makes them negative once cast: 0x80004001 becomes
// -2147467263. The cast is needed because the unsigned literal does not fit a signed 32-bit value.
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
// The 0x8007 prefix wraps a Win32 error number in the low 16 bits: 5 here, then 14 and 87 in the
// next two.
inline constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

// Looks at the sign alone, so zero and positive codes pass.
constexpr bool SUCCEEDED(HRESULT hr)
{
    return hr >= 0;
}
constexpr bool FAILED(HRESULT hr)
{
    return hr < 0;
}

// ---- the memory figures the system reports
struct MEMORYSTATUS {
    DWORD dwLength;
    DWORD dwMemoryLoad;
    // The byte counts are size_t, so a 64-bit build can report more than 4 GB without wrapping.
    std::size_t dwTotalPhys;
    std::size_t dwAvailPhys;
    std::size_t dwTotalPageFile;
    std::size_t dwAvailPageFile;
    std::size_t dwTotalVirtual;
    std::size_t dwAvailVirtual;
};

// ---- geometry records
struct POINT {
    LONG x;
    LONG y;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

// By Windows convention right and bottom lie just outside the area, so the width is right - left:
// 10 to 30 covers 20 pixels.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

// ---- file attributes of the directory search
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
// Attributes are bits to be tested with &: a read-only directory carries 0x11, which equals
// neither constant.
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;

// ---- mouse button-state bits and the wheel unit of the input messages
inline constexpr unsigned MK_LBUTTON = 0x01;
// These masks combine, so left button plus Shift is 0x05. They are not key codes: the middle
// button is 0x10 here but 0x04 as VK_MBUTTON.
inline constexpr unsigned MK_RBUTTON = 0x02;
inline constexpr unsigned MK_SHIFT = 0x04;
inline constexpr unsigned MK_CONTROL = 0x08;
inline constexpr unsigned MK_MBUTTON = 0x10;
// One wheel notch; a delta of -240 is two notches towards the user, and finer wheels may send
// fractions that have to be added up.
inline constexpr int WHEEL_DELTA = 120;

// ---- virtual-key codes (letters and digits are their upper-case ASCII codes)
inline constexpr unsigned VK_LBUTTON = 0x01;
inline constexpr unsigned VK_RBUTTON = 0x02;
inline constexpr unsigned VK_MBUTTON = 0x04;
inline constexpr unsigned VK_BACK = 0x08;
inline constexpr unsigned VK_TAB = 0x09;
inline constexpr unsigned VK_CLEAR = 0x0C;
inline constexpr unsigned VK_RETURN = 0x0D;
inline constexpr unsigned VK_SHIFT = 0x10;
inline constexpr unsigned VK_CONTROL = 0x11;
inline constexpr unsigned VK_MENU = 0x12;
inline constexpr unsigned VK_PAUSE = 0x13;
inline constexpr unsigned VK_CAPITAL = 0x14;
inline constexpr unsigned VK_ESCAPE = 0x1B;
inline constexpr unsigned VK_SPACE = 0x20;
inline constexpr unsigned VK_PRIOR = 0x21;
inline constexpr unsigned VK_NEXT = 0x22;
inline constexpr unsigned VK_END = 0x23;
inline constexpr unsigned VK_HOME = 0x24;
inline constexpr unsigned VK_LEFT = 0x25;
inline constexpr unsigned VK_UP = 0x26;
inline constexpr unsigned VK_RIGHT = 0x27;
inline constexpr unsigned VK_DOWN = 0x28;
inline constexpr unsigned VK_SNAPSHOT = 0x2C;
inline constexpr unsigned VK_INSERT = 0x2D;
inline constexpr unsigned VK_DELETE = 0x2E;
// The ten digits are consecutive, so key - VK_NUMPAD0 gives the digit: 0x67 - 0x60 = 7.
inline constexpr unsigned VK_NUMPAD0 = 0x60;
inline constexpr unsigned VK_NUMPAD1 = 0x61;
inline constexpr unsigned VK_NUMPAD2 = 0x62;
inline constexpr unsigned VK_NUMPAD3 = 0x63;
inline constexpr unsigned VK_NUMPAD4 = 0x64;
inline constexpr unsigned VK_NUMPAD5 = 0x65;
inline constexpr unsigned VK_NUMPAD6 = 0x66;
inline constexpr unsigned VK_NUMPAD7 = 0x67;
inline constexpr unsigned VK_NUMPAD8 = 0x68;
inline constexpr unsigned VK_NUMPAD9 = 0x69;
inline constexpr unsigned VK_MULTIPLY = 0x6A;
inline constexpr unsigned VK_ADD = 0x6B;
inline constexpr unsigned VK_SUBTRACT = 0x6D;
inline constexpr unsigned VK_DECIMAL = 0x6E;
inline constexpr unsigned VK_DIVIDE = 0x6F;
// F1 to F12 are consecutive too: F5 is 0x70 + 4.
inline constexpr unsigned VK_F1 = 0x70;
inline constexpr unsigned VK_F2 = 0x71;
inline constexpr unsigned VK_F3 = 0x72;
inline constexpr unsigned VK_F4 = 0x73;
inline constexpr unsigned VK_F5 = 0x74;
inline constexpr unsigned VK_F6 = 0x75;
inline constexpr unsigned VK_F7 = 0x76;
inline constexpr unsigned VK_F8 = 0x77;
inline constexpr unsigned VK_F9 = 0x78;
inline constexpr unsigned VK_F10 = 0x79;
inline constexpr unsigned VK_F11 = 0x7A;
inline constexpr unsigned VK_F12 = 0x7B;
inline constexpr unsigned VK_NUMLOCK = 0x90;
inline constexpr unsigned VK_SCROLL = 0x91;
// The sided codes tell left from right; VK_SHIFT, VK_CONTROL and VK_MENU stand for either side.
inline constexpr unsigned VK_LSHIFT = 0xA0;
inline constexpr unsigned VK_RSHIFT = 0xA1;
inline constexpr unsigned VK_LCONTROL = 0xA2;
inline constexpr unsigned VK_RCONTROL = 0xA3;
inline constexpr unsigned VK_LMENU = 0xA4;
inline constexpr unsigned VK_RMENU = 0xA5;
// The characters noted beside these codes are those of a US keyboard; other layouts may put
// different ones on the same key.
inline constexpr unsigned VK_OEM_1 = 0xBA;    // ;:
inline constexpr unsigned VK_OEM_PLUS = 0xBB; // =+
inline constexpr unsigned VK_OEM_COMMA = 0xBC;
inline constexpr unsigned VK_OEM_MINUS = 0xBD;
inline constexpr unsigned VK_OEM_PERIOD = 0xBE;
inline constexpr unsigned VK_OEM_2 = 0xBF; // /?
inline constexpr unsigned VK_OEM_3 = 0xC0; // `~
inline constexpr unsigned VK_OEM_4 = 0xDB; // [{
inline constexpr unsigned VK_OEM_5 = 0xDC; // \|
inline constexpr unsigned VK_OEM_6 = 0xDD; // ]}
inline constexpr unsigned VK_OEM_7 = 0xDE; // '"
