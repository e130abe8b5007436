// Placement of a diagnostic overlay line: column and line relative to a
// screen placement, in character cells of the engine's character set.
#pragma once
#include <cstdint>

enum RsPrintPos {
    rsPRINTPOSMIDDLE = 0,
    rsPRINTPOSLEFT = 1,
    rsPRINTPOSRIGHT = 2,
    rsPRINTPOSTOP = 4,
    rsPRINTPOSBOTTOM = 8,
    rsPRINTPOSTOPRIGHT = rsPRINTPOSTOP | rsPRINTPOSRIGHT,
};

// Where RsCharsetPrint puts a text of n characters on a W x H screen with a
// cw x ch cell (unsigned 32-bit arithmetic, as the engine's print takes it).
void RsCharsetPrintPlace(std::uint32_t screenWidth, std::uint32_t screenHeight, std::uint32_t cellWidth,
                         std::uint32_t cellHeight, std::uint32_t length, int column, int line, RsPrintPos pos,
                         std::int32_t* x, std::int32_t* y);

struct RwRaster;

// The engine's character-set print, handed in by the engine (which sits above
// this layer): the current camera's screen size, the charset's cell size, and
// the print itself.
struct RsCharsetPrinter {
    bool (*measure)(RwRaster* charset, std::uint32_t* screenWidth, std::uint32_t* screenHeight,
                    std::uint32_t* cellWidth, std::uint32_t* cellHeight);
    void (*print)(RwRaster* charset, const char* text, std::int32_t x, std::int32_t y);
};
void RsCharsetSetPrinter(const RsCharsetPrinter* printer);

// Prints the text with the character set at a column and line relative to a
// screen placement; nothing without a printer, a charset or a camera.
void RsCharsetPrint(RwRaster* charset, const char* text, int column, int line, RsPrintPos pos);
