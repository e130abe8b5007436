// A PNG the client wrote, read back for the pixel checks of the tests that run it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vyr_tests {

// Its decoding and its box counts are built optimised and without the sanitizers (PngPicture.cpp): a road
// reads a dozen 1280 x 720 pictures, which unoptimised and instrumented took a good part of its time. A box
// that reaches past the pixels fails the case, as the sanitizers' report did.
class PngPicture
{
public:
    explicit PngPicture(const std::string& file);
    std::array<int, 3> At(int x, int y) const;
    // Pixels of a box at or above `least` in each channel.
    int Bright(int x0, int y0, int x1, int y1, std::array<int, 3> least) const;
    // Pixels of the colour that start a 2 x 2 square of it: cloth, not the
    // thin strokes of the letters of a balloon over the world.
    int Cloth(int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> color, int tolerance) const;
    // Pixels of a box within `tolerance` of a colour in each channel.
    int Near(int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> color, int tolerance) const;
    // Pixels of a box where this picture and another differ by more than `threshold` in a channel (any
    // difference for 0, as in two pictures whose channels must match exactly where nothing moved).
    int Different(const PngPicture& other, int x0, int y0, int x1, int y1, int threshold = 60) const;
    // Pixels of a box whose blue stands well above their red and is at most `maximum`.
    int Blues(int x0, int y0, int x1, int y1, int maximum) const;
    // How far a text's letters stand from what they are drawn on, in luminance (0-255): the box's commonest
    // luminance is the ground, and the pixel farthest from it the letters' core.
    int Contrast(int x0, int y0, int x1, int y1) const;

    int w = 0, h = 0;
    std::vector<unsigned char> rgb;

private:
    // The pixel's first byte, or -1 (and the case's failure) where it falls outside the pixels.
    std::ptrdiff_t IndexOf(int x, int y) const;
    // Whether a box's pixels all lie in the pixels, failing the case where they do not; false for an
    // empty box, which has nothing to count.
    bool Inside(int x0, int y0, int x1, int y1) const;
    // The pixels of the box that satisfy the test, given each pixel's three bytes.
    template <class Probe>
    int Count(int x0, int y0, int x1, int y1, Probe test) const
    {
        if (!Inside(x0, y0, x1, y1))
            return 0;
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            const unsigned char* p = rgb.data() + (static_cast<std::ptrdiff_t>(y) * w + x0) * 3;
            for (int x = x0; x < x1; ++x, p += 3)
                n += test(p) ? 1 : 0;
        }
        return n;
    }
};

} // namespace vyr_tests
