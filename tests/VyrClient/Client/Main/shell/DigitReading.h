// The figures a number display draws in a road's picture, read against the demo writer's own digit
// glyphs: each run of columns that holds the display's colour is one glyph, matched with the strip's cells
// ("0" to "9", then "+"). A run that matches none reads as "?", as a plain block of colour does. A word or
// a mark is matched whole against the writer's picture of it.
#pragma once

#include "tests/VyrClient/Client/Main/shell/PngPicture.h"
#include "tools/dialogs/GamePictureSet.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace vyr_tests {

namespace reading_digits {

struct Mask {
    int w = 0, h = 0;
    std::vector<bool> inkLevel;
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && inkLevel[y * w + x]; }
};

// The inked texels of a box, cut to the rectangle they fill.
inline Mask Crop(const std::function<bool(int, int)>& inkLevel, int x0, int y0, int x1, int y1)
{
    int left = x1, right = x0 - 1, up = y1, bottom = y0 - 1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (inkLevel(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                up = std::min(up, y), bottom = std::max(bottom, y);
            }
    Mask m;
    if (right < left)
        return m;
    m.w = right - left + 1, m.h = bottom - up + 1;
    for (int y = up; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            m.inkLevel.push_back(inkLevel(x, y));
    return m;
}

// The share of the two masks' inked texels that both ink, the best of the shifts by a texel either way.
inline double Alike(const Mask& a, const Mask& b)
{
    if (std::abs(a.w - b.w) > 2 || std::abs(a.h - b.h) > 2)
        return 0.0;
    double better = 0.0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int both = 0, some = 0;
            for (int y = -1; y <= std::max(a.h, b.h); ++y)
                for (int x = -1; x <= std::max(a.w, b.w); ++x) {
                    const bool ta = a.At(x, y), tb = b.At(x + dx, y + dy);
                    both += ta && tb;
                    some += ta || tb;
                }
            if (some)
                better = std::max(better, double(both) / some);
        }
    return better;
}

} // namespace reading_digits

// A pixel's red, green and blue at x, y of a picture read back.
using ReadPixel = std::function<std::array<int, 3>(int x, int y)>;

namespace reading_digits {

// Whether a pixel stands at three quarters of the colour's each channel or more and not far above it.
inline bool IsInk(const std::array<int, 3>& p, const std::array<int, 3>& tint)
{
    for (std::size_t c = 0; c < 3; ++c)
        if (p[c] * 4 < tint[c] * 3 || p[c] > tint[c] + 40)
            return false;
    return true;
}

// The writer's picture's texels that a window would show in the colour (near white where it tints them).
inline Mask DrawingInk(const vyr_guiscript::GuiPictureWriter& drawing, int x0, int y0, int x1, int y1,
                              std::array<int, 3> color)
{
    return Crop(
        [&drawing, &color](int x, int y) {
            const std::uint8_t* t = &drawing.Rgba()[static_cast<std::size_t>((y * drawing.Width() + x) * 4)];
            return t[3] >= 191 && IsInk({t[0], t[1], t[2]}, color);
        },
        x0, y0, x1, y1);
}

} // namespace reading_digits

// The figures shown in the box, drawn from the strip of `cellW` x `cellH` cells in the colour `tint`
// (the white strip as a window tints it): a texel is ink where each channel stands at three quarters of the
// colour's or more and not far above it.
inline std::string ReadDigits(const ReadPixel& pixel, int x0, int y0, int x1, int y1, std::array<int, 3> tint,
                              int cellW, int cellH)
{
    using namespace reading_digits;
    const vyr_guiscript::GuiPictureWriter strip =
        vyr_dialogs_tools::DigitStrip(cellW, cellH, {255, 255, 255, 255}, true);
    const auto inkStrip = [&strip](int x, int y) {
        const std::uint8_t* t = &strip.Rgba()[static_cast<std::size_t>((y * strip.Width() + x) * 4)];
        return t[3] >= 191 && t[0] >= 191 && t[1] >= 191 && t[2] >= 191;
    };
    std::vector<Mask> cells;
    for (int c = 0; c < 11; ++c)
        cells.push_back(Crop(inkStrip, c * cellW, 0, (c + 1) * cellW, cellH));
    const auto inkLevel = [&](int x, int y) { return IsInk(pixel(x, y), tint); };
    const auto column = [&](int x) {
        for (int y = y0; y < y1; ++y)
            if (inkLevel(x, y))
                return true;
        return false;
    };
    std::string readLines;
    for (int x = x0; x < x1;) {
        if (!column(x)) {
            ++x;
            continue;
        }
        const int from = x;
        while (x < x1 && column(x))
            ++x;
        const Mask glyph = Crop(inkLevel, from, y0, x, y1);
        int better = -1;
        double points = 0.0;
        for (int c = 0; c < 11; ++c)
            if (const double p = Alike(glyph, cells[static_cast<std::size_t>(c)]); p > points)
                points = p, better = c;
        readLines += better < 0 || points < 0.7 ? '?' : better == 10 ? '+' : static_cast<char>('0' + better);
    }
    return readLines;
}

inline std::string ReadDigits(const PngPicture& png, int x0, int y0, int x1, int y1, std::array<int, 3> tint,
                              int cellW, int cellH)
{
    return ReadDigits([&png](int x, int y) { return png.At(x, y); }, x0, y0, x1, y1, tint, cellW, cellH);
}

// How well the box's ink of the colour matches the writer's picture drawn in it, from 0 to 1: the share of
// the inked texels both ink (a plain block of the colour, or another word, scores far under 0.7).
inline double LikeTheDrawing(const ReadPixel& pixel, int x0, int y0, int x1, int y1, std::array<int, 3> color,
                               const vyr_guiscript::GuiPictureWriter& drawing)
{
    using namespace reading_digits;
    const Mask seen = Crop([&](int x, int y) { return IsInk(pixel(x, y), color); }, x0, y0, x1, y1);
    return Alike(seen, DrawingInk(drawing, 0, 0, drawing.Width(), drawing.Height(), color));
}

inline double LikeTheDrawing(const PngPicture& png, int x0, int y0, int x1, int y1, std::array<int, 3> color,
                               const vyr_guiscript::GuiPictureWriter& drawing)
{
    return LikeTheDrawing([&png](int x, int y) { return png.At(x, y); }, x0, y0, x1, y1, color, drawing);
}

// The same against the game's picture of that resource name.
inline double LikeTheDrawing(const PngPicture& png, int x0, int y0, int x1, int y1, std::array<int, 3> color,
                               const std::string& picture)
{
    return LikeTheDrawing(png, x0, y0, x1, y1, color,
                            vyr_dialogs_tools::GamePictureNamed(vyr_dialogs_tools::GamePictures(), picture).draw());
}

// The runs of columns of a band that hold a pixel at or above `least` in each channel: the separate marks
// a row of them shows.
inline int Marks(const PngPicture& png, int x0, int y0, int x1, int y1, std::array<int, 3> least)
{
    int marks = 0;
    bool inside = false;
    for (int x = x0; x < x1; ++x) {
        const bool inkLevel = png.Bright(x, y0, x + 1, y1, least) > 0;
        marks += inkLevel && !inside ? 1 : 0;
        inside = inkLevel;
    }
    return marks;
}

} // namespace vyr_tests

using vyr_tests::ReadDigits;
using vyr_tests::Marks;
using vyr_tests::LikeTheDrawing;
