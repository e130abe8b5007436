// Draws the demo's button faces, icons and backgrounds as pictures a player
// can read: shapes with smooth edges, laid over one another, and captions set
// in the system's DejaVu fonts, then written as a PNG.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vyr_guiscript {

using PictureColour = std::array<uint8_t, 4>;

class GuiPictureWriter
{
public:
    GuiPictureWriter(int width, int height, PictureColour ground = {0, 0, 0, 0});

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Lays the colour over the texels whose centre the test holds, each sampled 4 x 4 times.
    void Shape(const std::function<bool(float x, float y)>& inside, PictureColour colour);
    // The same over the texels of the box only, where the shape lies.
    void ShapeIn(float left, float top, float right, float bottom, const std::function<bool(float x, float y)>& inside,
                 PictureColour colour);
    void RoundRect(float left, float top, float right, float bottom, float radius, PictureColour colour);
    // A round rectangle's rim of that thickness, inside its edge.
    void Frame(float left, float top, float right, float bottom, float radius, float thickness, PictureColour colour);
    void Disc(float cx, float cy, float radius, PictureColour colour);
    void Ring(float cx, float cy, float radius, float thickness, PictureColour colour);
    // A stroke from one point to the other, with round ends.
    void Line(float x0, float y0, float x1, float y1, float thickness, PictureColour colour);
    // A five-pointed star, its tips on the outer radius.
    void Star(float cx, float cy, float outer, float inner, PictureColour colour);
    // A vertical blend from the top colour to the bottom one over the round rectangle.
    void Gradient(float left, float top, float right, float bottom, float radius, PictureColour topColour,
                  PictureColour bottomColour);
    // The UTF-8 text centred on the point, its letters `size` texels high; false when the font is missing.
    bool Caption(const std::string& text, float cx, float cy, float size, PictureColour colour, bool bold = true);
    // Another picture laid over this one with its top left at x, y.
    void Put(const GuiPictureWriter& picture, int x, int y);

    const std::vector<uint8_t>& Rgba() const { return m_rgba; }
    bool Write(const std::string& path) const;

private:
    void Blend(int x, int y, PictureColour colour, float coverage);

    int m_width;
    int m_height;
    std::vector<uint8_t> m_rgba;
};

} // namespace vyr_guiscript
