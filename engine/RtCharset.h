// The debug character set: a small bitmap font in a texture raster, and
// printing that batches one screen-space quad per glyph through the device's
// 2-D immediate mode.
#pragma once

#include <cstdint>

struct RwRaster;
using RtCharset = RwRaster;

struct RtCharsetDesc {
    int32_t width;
    int32_t height;
    int32_t cellWidth;
    int32_t cellHeight;
    int32_t count;
    int32_t cellsPerRow;
    int32_t rows;
};

// Colours are RwRGBA packed in memory order (red in the low byte).
RtCharset* RtCharsetCreate(uint32_t foreground, uint32_t background);
RtCharset* RtCharsetSetColors(RtCharset* charset, uint32_t foreground, uint32_t background);
RtCharset* RtCharsetGetDesc(RtCharset* charset, RtCharsetDesc* desc);
RtCharset* RtCharsetPrintBuffered(RtCharset* charset, const char* text, int32_t x, int32_t y, int32_t hideSpaces);
RtCharset* RtCharsetPrint(RtCharset* charset, const char* text, int32_t x, int32_t y);
int32_t RtCharsetClose();
