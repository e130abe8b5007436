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

namespace vyr_pruebas {

namespace reading_digits {

struct Mascara {
    int w = 0, h = 0;
    std::vector<bool> tinta;
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && tinta[y * w + x]; }
};

// The inked texels of a box, cut to the rectangle they fill.
inline Mascara Recorte(const std::function<bool(int, int)>& tinta, int x0, int y0, int x1, int y1)
{
    int left = x1, right = x0 - 1, up = y1, bottom = y0 - 1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (tinta(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                up = std::min(up, y), bottom = std::max(bottom, y);
            }
    Mascara m;
    if (right < left)
        return m;
    m.w = right - left + 1, m.h = bottom - up + 1;
    for (int y = up; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            m.tinta.push_back(tinta(x, y));
    return m;
}

// The share of the two masks' inked texels that both ink, the best of the shifts by a texel either way.
inline double Parecido(const Mascara& a, const Mascara& b)
{
    if (std::abs(a.w - b.w) > 2 || std::abs(a.h - b.h) > 2)
        return 0.0;
    double mejor = 0.0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int ambas = 0, alguna = 0;
            for (int y = -1; y <= std::max(a.h, b.h); ++y)
                for (int x = -1; x <= std::max(a.w, b.w); ++x) {
                    const bool ta = a.At(x, y), tb = b.At(x + dx, y + dy);
                    ambas += ta && tb;
                    alguna += ta || tb;
                }
            if (alguna)
                mejor = std::max(mejor, double(ambas) / alguna);
        }
    return mejor;
}

} // namespace reading_digits

// A pixel's red, green and blue at x, y of a picture read back.
using ReadPixel = std::function<std::array<int, 3>(int x, int y)>;

namespace reading_digits {

// Whether a pixel stands at three quarters of the colour's each channel or more and not far above it.
inline bool EsTinta(const std::array<int, 3>& p, const std::array<int, 3>& tinte)
{
    for (std::size_t c = 0; c < 3; ++c)
        if (p[c] * 4 < tinte[c] * 3 || p[c] > tinte[c] + 40)
            return false;
    return true;
}

// The writer's picture's texels that a window would show in the colour (near white where it tints them).
inline Mascara TintaDelDibujo(const vyr_guiscript::GuiPictureWriter& dibujo, int x0, int y0, int x1, int y1,
                              std::array<int, 3> color)
{
    return Recorte(
        [&dibujo, &color](int x, int y) {
            const std::uint8_t* t = &dibujo.Rgba()[static_cast<std::size_t>((y * dibujo.Width() + x) * 4)];
            return t[3] >= 191 && EsTinta({t[0], t[1], t[2]}, color);
        },
        x0, y0, x1, y1);
}

} // namespace reading_digits

// The figures shown in the box, drawn from the strip of `cellW` x `cellH` cells in the colour `tinte`
// (the white strip as a window tints it): a texel is ink where each channel stands at three quarters of the
// colour's or more and not far above it.
inline std::string ReadDigits(const ReadPixel& pixel, int x0, int y0, int x1, int y1, std::array<int, 3> tinte,
                              int cellW, int cellH)
{
    using namespace reading_digits;
    const vyr_guiscript::GuiPictureWriter tira =
        vyr_dialogs_tools::DigitStrip(cellW, cellH, {255, 255, 255, 255}, true);
    const auto tintaTira = [&tira](int x, int y) {
        const std::uint8_t* t = &tira.Rgba()[static_cast<std::size_t>((y * tira.Width() + x) * 4)];
        return t[3] >= 191 && t[0] >= 191 && t[1] >= 191 && t[2] >= 191;
    };
    std::vector<Mascara> celdas;
    for (int c = 0; c < 11; ++c)
        celdas.push_back(Recorte(tintaTira, c * cellW, 0, (c + 1) * cellW, cellH));
    const auto tinta = [&](int x, int y) { return EsTinta(pixel(x, y), tinte); };
    const auto columna = [&](int x) {
        for (int y = y0; y < y1; ++y)
            if (tinta(x, y))
                return true;
        return false;
    };
    std::string leidas;
    for (int x = x0; x < x1;) {
        if (!columna(x)) {
            ++x;
            continue;
        }
        const int desde = x;
        while (x < x1 && columna(x))
            ++x;
        const Mascara glifo = Recorte(tinta, desde, y0, x, y1);
        int mejor = -1;
        double points = 0.0;
        for (int c = 0; c < 11; ++c)
            if (const double p = Parecido(glifo, celdas[static_cast<std::size_t>(c)]); p > points)
                points = p, mejor = c;
        leidas += mejor < 0 || points < 0.7 ? '?' : mejor == 10 ? '+' : static_cast<char>('0' + mejor);
    }
    return leidas;
}

inline std::string ReadDigits(const PngPicture& png, int x0, int y0, int x1, int y1, std::array<int, 3> tinte,
                              int cellW, int cellH)
{
    return ReadDigits([&png](int x, int y) { return png.At(x, y); }, x0, y0, x1, y1, tinte, cellW, cellH);
}

// How well the box's ink of the colour matches the writer's picture drawn in it, from 0 to 1: the share of
// the inked texels both ink (a plain block of the colour, or another word, scores far under 0.7).
inline double ParecidoAlDibujo(const ReadPixel& pixel, int x0, int y0, int x1, int y1, std::array<int, 3> color,
                               const vyr_guiscript::GuiPictureWriter& dibujo)
{
    using namespace reading_digits;
    const Mascara seen = Recorte([&](int x, int y) { return EsTinta(pixel(x, y), color); }, x0, y0, x1, y1);
    return Parecido(seen, TintaDelDibujo(dibujo, 0, 0, dibujo.Width(), dibujo.Height(), color));
}

inline double ParecidoAlDibujo(const PngPicture& png, int x0, int y0, int x1, int y1, std::array<int, 3> color,
                               const vyr_guiscript::GuiPictureWriter& dibujo)
{
    return ParecidoAlDibujo([&png](int x, int y) { return png.At(x, y); }, x0, y0, x1, y1, color, dibujo);
}

// The same against the game's picture of that resource name.
inline double ParecidoAlDibujo(const PngPicture& png, int x0, int y0, int x1, int y1, std::array<int, 3> color,
                               const std::string& picture)
{
    return ParecidoAlDibujo(png, x0, y0, x1, y1, color,
                            vyr_dialogs_tools::GamePictureNamed(vyr_dialogs_tools::GamePictures(), picture).draw());
}

// The runs of columns of a band that hold a pixel at or above `minimo` in each channel: the separate marks
// a row of them shows.
inline int Marcas(const PngPicture& png, int x0, int y0, int x1, int y1, std::array<int, 3> minimo)
{
    int marcas = 0;
    bool inside = false;
    for (int x = x0; x < x1; ++x) {
        const bool tinta = png.Bright(x, y0, x + 1, y1, minimo) > 0;
        marcas += tinta && !inside ? 1 : 0;
        inside = tinta;
    }
    return marcas;
}

} // namespace vyr_pruebas

using vyr_pruebas::ReadDigits;
using vyr_pruebas::Marcas;
using vyr_pruebas::ParecidoAlDibujo;
