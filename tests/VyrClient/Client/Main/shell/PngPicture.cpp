// The test program's one PNG decoder and the pixel counts of its checks. Built optimised and without the
// sanitizers (this folder's CMakeLists.txt): the pictures are the client's own, and the counts bound
// every box themselves.
#include "tests/VyrClient/Client/Main/shell/PngPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#undef STB_IMAGE_IMPLEMENTATION

namespace vyr_tests {

namespace {

bool IsNear(const unsigned char* p, const std::array<std::uint8_t, 4>& color, int tolerance)
{
    return std::abs(p[0] - color[0]) <= tolerance && std::abs(p[1] - color[1]) <= tolerance &&
           std::abs(p[2] - color[2]) <= tolerance;
}

} // namespace

PngPicture::PngPicture(const std::string& file)
{
    int n = 0;
    if (unsigned char* p = stbi_load(file.c_str(), &w, &h, &n, 3)) {
        rgb.assign(p, p + static_cast<std::size_t>(w) * h * 3);
        stbi_image_free(p);
    }
}

std::ptrdiff_t PngPicture::IndexOf(int x, int y) const
{
    const std::ptrdiff_t i = (static_cast<std::ptrdiff_t>(y) * w + x) * 3;
    if (i < 0 || i + 2 >= static_cast<std::ptrdiff_t>(rgb.size())) {
        ADD_FAILURE() << "pixel (" << x << "," << y << ") outside the " << w << " x " << h << " picture";
        return -1;
    }
    return i;
}

// A row's pixels run on into the next row's, as they always have for these counts: only a box whose
// first or last pixel falls outside the whole picture reads past it.
bool PngPicture::Inside(int x0, int y0, int x1, int y1) const
{
    if (x0 >= x1 || y0 >= y1)
        return false;
    return IndexOf(x0, y0) >= 0 && IndexOf(x1 - 1, y1 - 1) >= 0;
}

std::array<int, 3> PngPicture::At(int x, int y) const
{
    const std::ptrdiff_t i = IndexOf(x, y);
    if (i < 0)
        return {0, 0, 0};
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

int PngPicture::Bright(int x0, int y0, int x1, int y1, std::array<int, 3> least) const
{
    return Count(x0, y0, x1, y1, [&least](const unsigned char* p) {
        return p[0] >= least[0] && p[1] >= least[1] && p[2] >= least[2];
    });
}

int PngPicture::Contrast(int x0, int y0, int x1, int y1) const
{
    std::array<int, 256> count{};
    Count(x0, y0, x1, y1, [&count](const unsigned char* p) {
        ++count[(299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000];
        return true;
    });
    const int ground = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
    // Four pixels at least, so that one stray pixel of a frame does not stand for the letters.
    std::array<int, 256> away{};
    for (int l = 0; l < 256; ++l)
        away[static_cast<std::size_t>(std::abs(l - ground))] += count[static_cast<std::size_t>(l)];
    for (int d = 255, seen = 0; d > 0; --d)
        if ((seen += away[static_cast<std::size_t>(d)]) >= 4)
            return d;
    return 0;
}

int PngPicture::Cloth(int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> color, int tolerance) const
{
    if (!Inside(x0, y0, x1, y1))
        return 0;
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(w) * 3;
    int n = 0;
    for (int y = y0; y + 1 < y1; ++y) {
        const unsigned char* p = rgb.data() + (static_cast<std::ptrdiff_t>(y) * w + x0) * 3;
        for (int x = x0; x + 1 < x1; ++x, p += 3)
            n += IsNear(p, color, tolerance) && IsNear(p + 3, color, tolerance) &&
                         IsNear(p + row, color, tolerance) && IsNear(p + row + 3, color, tolerance)
                     ? 1
                     : 0;
    }
    return n;
}

int PngPicture::Near(int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> color, int tolerance) const
{
    return Count(x0, y0, x1, y1, [&](const unsigned char* p) { return IsNear(p, color, tolerance); });
}

int PngPicture::Different(const PngPicture& other, int x0, int y0, int x1, int y1, int threshold) const
{
    if (!Inside(x0, y0, x1, y1) || !other.Inside(x0, y0, x1, y1))
        return 0;
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        const unsigned char* a = rgb.data() + (static_cast<std::ptrdiff_t>(y) * w + x0) * 3;
        const unsigned char* b = other.rgb.data() + (static_cast<std::ptrdiff_t>(y) * other.w + x0) * 3;
        for (int x = x0; x < x1; ++x, a += 3, b += 3)
            n += std::abs(a[0] - b[0]) > threshold || std::abs(a[1] - b[1]) > threshold || std::abs(a[2] - b[2]) > threshold ? 1
                                                                                                                    : 0;
    }
    return n;
}

int PngPicture::Blues(int x0, int y0, int x1, int y1, int maximum) const
{
    return Count(x0, y0, x1, y1, [maximum](const unsigned char* p) { return p[2] >= p[0] + 60 && p[2] <= maximum; });
}

} // namespace vyr_tests
