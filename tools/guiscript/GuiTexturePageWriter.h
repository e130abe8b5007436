// Writes a GUI texture page as a PNG file (8-bit RGBA) from cells of solid
// colour, so tests and the demo data get texture pages without an image tool.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyr_guiscript {

class GuiTexturePageWriter
{
public:
    GuiTexturePageWriter(int width, int height);

    // Fills the texels left..right-1, top..bottom-1.
    void Fill(int left, int top, int right, int bottom, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    // The PNG file's bytes.
    std::vector<uint8_t> Png() const;
    bool Write(const std::string& path) const;

private:
    int m_width;
    int m_height;
    std::vector<uint8_t> m_rgba;
};

} // namespace vyr_guiscript
