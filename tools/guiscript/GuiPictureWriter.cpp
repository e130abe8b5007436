// Shapes are drawn by coverage: each texel samples its shape's test 16 times
// and blends the colour over what lies there by the share inside, so edges
// stay smooth at the small sizes icons are drawn at.
#include "tools/guiscript/GuiPictureWriter.h"

#include "tools/guiscript/GuiTexturePageWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>

namespace vyr_guiscript {

namespace {

// Draws into one RGBA buffer, four bytes a texel, rows from the top left, with alpha kept apart
// from the colour. The shape methods state their outline as a test and go through ShapeIn, which
// turns the test into a share per texel; Caption takes its shares from FreeType's glyph bitmaps
// and Put from another picture's alpha. They meet in Blend, which clips and mixes, so what is
// drawn later lies over what came before. Write then copies the finished buffer into a texture
// page.
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr float kPi = 3.14159265f;

// The signed distance to the round rectangle's edge: negative inside, down to the middle, so that a frame
// thicker than the corners' radius stays a frame.
float RoundRectDistance(float x, float y, float left, float top, float right, float bottom, float radius)
{
    // Folds the point into one quarter about the centre and measures how far it lies past the
    // corner circle's centre. In a box 100 by 40 with radius 10, the point (98, 38) gives 8 and 8.
    const float qx = std::abs(x - (left + right) / 2.0f) - ((right - left) / 2.0f - radius);
    const float qy = std::abs(y - (top + bottom) / 2.0f) - ((bottom - top) / 2.0f - radius);
    // Past both centres the distance is that to the corner circle: hypot(8, 8) - 10 is about 1.3,
    // so outside. Elsewhere the min term carries on inwards: the middle of the same box gives -10
    // - 10 = -20, half its height. Without that term the value would stop at -radius.
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Turns UTF-8 into code points. The text is taken to be well formed; the lead byte alone decides
// how many bytes belong to a letter.
std::vector<char32_t> Decode(const std::string& text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        // A plain char may be signed, and then bytes from 0x80 up would be negative and pass for
        // ASCII below.
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The shift leaves the lead byte's payload bits: mask 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. C3 AD gives 3, then 3 * 64 + 45 = 237, the letter í.
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        // The bound on the size keeps a letter cut off at the end of the text from reading past
        // it.
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Frees the font handles on whichever return Caption takes; a handle still null was not opened and
// is skipped.
struct FreeTypeLibrary {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FreeTypeLibrary()
    {
        // The face goes first, because closing the library also destroys the faces opened from it.
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

} // namespace

// Sizes below 1 become 1, so the buffer holds at least one texel. The ground is stored as it is,
// not blended.
GuiPictureWriter::GuiPictureWriter(int width, int height, PictureColour ground)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1))
{
    m_rgba.reserve(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4);
    for (int i = 0; i < m_width * m_height; ++i)
        m_rgba.insert(m_rgba.end(), ground.begin(), ground.end());
}

// Lays one colour over one texel, with the colour's alpha scaled by the coverage.
void GuiPictureWriter::Blend(int x, int y, PictureColour colour, float coverage)
{
    // Clipping happens here, so Caption and Put may pass positions outside the picture.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || coverage <= 0.0f)
        return;
    uint8_t* p =
        &m_rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4];
    const float a = coverage * static_cast<float>(colour[3]) / 255.0f;
    const float below = static_cast<float>(p[3]) / 255.0f;
    const float out = a + below * (1.0f - a);
    // A clear colour over a clear texel gives no alpha, and the division below would be by zero.
    if (out <= 0.0f)
        return;
    // Dividing by the resulting alpha keeps a clear ground from tinting the colour. White at half
    // coverage over a clear texel stays 255 with alpha 128; over opaque black it becomes 128 with
    // alpha 255.
    for (int c = 0; c < 3; ++c)
        p[c] = static_cast<uint8_t>(std::lround((static_cast<float>(colour[static_cast<std::size_t>(c)]) * a +
                                                 static_cast<float>(p[c]) * below * (1.0f - a)) /
                                                out));
    p[3] = static_cast<uint8_t>(std::lround(out * 255.0f));
}

void GuiPictureWriter::Shape(const std::function<bool(float, float)>& inside, PictureColour colour)
{
    ShapeIn(0.0f, 0.0f, static_cast<float>(m_width), static_cast<float>(m_height), inside, colour);
}

// The box only limits the work; the test decides the shape. A part of the shape outside the box is
// cut off, so callers must pass a box that holds it all.
void GuiPictureWriter::ShapeIn(float left, float top, float right, float bottom,
                               const std::function<bool(float, float)>& inside, PictureColour colour)
{
    // The box is rounded outwards so that texels it covers in part are sampled too: 2.5 to 5.5
    // visits texels 2 to 5.
    const int x0 = std::max(0, static_cast<int>(std::floor(left))), y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(m_width, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(m_height, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            // Samples lie at 0.125, 0.375, 0.625 and 0.875 of the texel each way. A straight edge
            // at 2.5 leaves two of the four columns of texel 2 inside, so 8 of 16 hits and a
            // coverage of 0.5.
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                                   static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f)
                                ? 1
                                : 0;
            Blend(x, y, colour, static_cast<float>(hits) / 16.0f);
        }
}

void GuiPictureWriter::RoundRect(float left, float top, float right, float bottom, float radius, PictureColour colour)
{
    ShapeIn(
        left, top, right, bottom,
        [=](float x, float y) { return RoundRectDistance(x, y, left, top, right, bottom, radius) <= 0.0f; }, colour);
}

// The band runs inwards from the edge, so a frame and a RoundRect with the same box and radius
// share their outline. With thickness 3 a sample 2 inside is drawn and one 3 inside is not.
void GuiPictureWriter::Frame(float left, float top, float right, float bottom, float radius, float thickness,
                             PictureColour colour)
{
    ShapeIn(
        left, top, right, bottom,
        [=](float x, float y) {
            const float d = RoundRectDistance(x, y, left, top, right, bottom, radius);
            return d <= 0.0f && d > -thickness;
        },
        colour);
}

void GuiPictureWriter::Disc(float cx, float cy, float radius, PictureColour colour)
{
    ShapeIn(
        cx - radius, cy - radius, cx + radius, cy + radius,
        [=](float x, float y) { return std::hypot(x - cx, y - cy) <= radius; }, colour);
}

// The rim grows inwards from the radius; a thickness above the radius fills the whole disc.
void GuiPictureWriter::Ring(float cx, float cy, float radius, float thickness, PictureColour colour)
{
    ShapeIn(
        cx - radius, cy - radius, cx + radius, cy + radius,
        [=](float x, float y) {
            const float d = std::hypot(x - cx, y - cy);
            return d <= radius && d > radius - thickness;
        },
        colour);
}

void GuiPictureWriter::Line(float x0, float y0, float x1, float y1, float thickness, PictureColour colour)
{
    const float dx = x1 - x0, dy = y1 - y0;
    // The floor avoids dividing by zero when both ends are one point; the stroke is then a disc.
    const float length2 = std::max(dx * dx + dy * dy, 1e-6f);
    const float half = thickness / 2.0f;
    ShapeIn(
        std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half,
        [=](float x, float y) {
            // The nearest point of the segment, as a fraction of its length. The clamp makes the
            // round ends: from (0, 0) to (10, 0), the point (12, 0) gives 1.2, cut to 1, and so a
            // distance of 2.
            const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0f, 1.0f);
            return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= thickness / 2.0f;
        },
        colour);
}

void GuiPictureWriter::Star(float cx, float cy, float outer, float inner, PictureColour colour)
{
    std::array<std::array<float, 2>, 10> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points are 36 degrees apart, tips and notches in turn. The first lies at -90 degrees,
        // which is up because y grows downwards.
        const float angle = -kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        points[i] = {cx + r * std::cos(angle), cy + r * std::sin(angle)};
    }
    Shape(
        [points](float x, float y) {
            // Even-odd test: a ray to the right that crosses the outline an odd number of times
            // starts inside.
            bool in = false;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const auto& a = points[i];
                const auto& b = points[j];
                // Comparing both ends with the same strict sign counts a shared corner once and
                // passes over level edges, whose height would otherwise be a zero divisor.
                if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
                    in = !in;
            }
            return in;
        },
        colour);
}

void GuiPictureWriter::Gradient(float left, float top, float right, float bottom, float radius, PictureColour topColour,
                                PictureColour bottomColour)
{
    const int rows = static_cast<int>(std::ceil(bottom - top));
    for (int row = 0; row < rows; ++row) {
        // Dividing by rows - 1 gives the last row the full bottom colour: five rows take 0, 0.25,
        // 0.5, 0.75 and 1. A single row takes the top colour.
        const float t = rows > 1 ? static_cast<float>(row) / static_cast<float>(rows - 1) : 0.0f;
        PictureColour c{};
        for (std::size_t k = 0; k < 4; ++k)
            c[k] = static_cast<uint8_t>(
                std::lround(static_cast<float>(topColour[k]) * (1.0f - t) + static_cast<float>(bottomColour[k]) * t));
        const float y0 = top + static_cast<float>(row), y1 = std::min(y0 + 1.0f, bottom);
        ShapeIn(
            left, y0, right, y1,
            [=](float x, float y) {
                // The strip is half open, so no sample counts for two rows. The distance is taken
                // to the whole rectangle, not the strip, which keeps the corners round only at its
                // four ends.
                return y >= y0 && y < y1 && RoundRectDistance(x, y, left, top, right, bottom, radius) <= 0.0f;
            },
            c);
    }
}

// Opens the font anew on each call. Letters that fail to load are skipped in both passes alike, so
// the measured width fits what is drawn.
bool GuiPictureWriter::Caption(const std::string& text, float cx, float cy, float size, PictureColour colour, bool bold)
{
    FreeTypeLibrary ft;
    std::string font(kFontFolder);
    font.append(bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    if (FT_Init_FreeType(&ft.library) != 0 || FT_New_Face(ft.library, font.c_str(), 0, &ft.face) != 0)
        return false;
    FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(std::max(1.0f, size)));
    const std::vector<char32_t> codes = Decode(text);
    // First the extent of the inked texels, then the glyphs centred on the point.
    long pen = 0, inkTop = -100000, inkBottom = 100000;
    for (char32_t code : codes) {
        if (FT_Load_Char(ft.face, code, FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot g = ft.face->glyph;
        // A blank such as a space has no rows and must not touch the ink's extent, but it still
        // moves the pen.
        if (g->bitmap.rows > 0) {
            inkTop = std::max<long>(inkTop, g->bitmap_top);
            inkBottom = std::min<long>(inkBottom, g->bitmap_top - static_cast<long>(g->bitmap.rows));
        }
        // Advances come in 64ths of a pixel: 640 moves the pen by 10.
        pen += g->advance.x >> 6;
    }
    // Still the starting values, so nothing has ink; an empty text is no failure.
    if (inkTop < inkBottom)
        return true;
    const long originX = std::lround(cx - static_cast<float>(pen) / 2.0f);
    // Heights count upwards from the baseline, rows downwards. Ink from 9 above to 3 below,
    // centred on 20, puts the baseline at 23 and the ink on rows 14 to 25.
    const long baseline = std::lround(cy + static_cast<float>(inkTop + inkBottom) / 2.0f);
    pen = 0;
    for (char32_t code : codes) {
        if (FT_Load_Char(ft.face, code, FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot g = ft.face->glyph;
        for (unsigned int row = 0; row < g->bitmap.rows; ++row)
            for (unsigned int col = 0; col < g->bitmap.width; ++col) {
                // Rows are pitch bytes apart, which may be more than the width.
                const uint8_t v = g->bitmap.buffer[static_cast<long>(row) * g->bitmap.pitch + static_cast<long>(col)];
                Blend(static_cast<int>(originX + pen + g->bitmap_left + static_cast<long>(col)),
                      static_cast<int>(baseline - g->bitmap_top + static_cast<long>(row)), colour,
                      static_cast<float>(v) / 255.0f);
            }
        pen += g->advance.x >> 6;
    }
    return true;
}

void GuiPictureWriter::Put(const GuiPictureWriter& picture, int x, int y)
{
    for (int j = 0; j < picture.m_height; ++j)
        for (int i = 0; i < picture.m_width; ++i) {
            const uint8_t* p =
                &picture.m_rgba[(static_cast<std::size_t>(j) * static_cast<std::size_t>(picture.m_width) +
                                 static_cast<std::size_t>(i)) *
                                4];
            // The source alpha travels as coverage with an opaque colour, so it is applied once.
            Blend(x + i, y + j, {p[0], p[1], p[2], 255}, static_cast<float>(p[3]) / 255.0f);
        }
}

bool GuiPictureWriter::Write(const std::string& path) const
{
    GuiTexturePageWriter page(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const uint8_t* p = &m_rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                                        static_cast<std::size_t>(x)) *
                                       4];
            page.Fill(x, y, x + 1, y + 1, p[0], p[1], p[2], p[3]);
        }
    return page.Write(path);
}

} // namespace vyr_guiscript
