// Movie folders for tests and the demo data, frames written as PNG.
#include "tools/guiscript/FlashMovieWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/guiscript/GuiTexturePageWriter.h"

namespace vyr_guiscript {
// Collects a movie in memory and writes it out as a folder. Frames, manifest lines and layers are
// gathered by the adding calls, and nothing reaches the disk until Write. The manifest keeps the
// order of the calls, with the size and frame rate put first here. Texts are not escaped, so a
// line break inside one would split its manifest line.
FlashMovieWriter::FlashMovieWriter(int width, int height, float fps) : m_width(width), m_height(height)
{
    std::ostringstream head;
    head << "ancho " << width << "\nalto " << height << "\nfps " << fps;
    m_lines.push_back(head.str());
}

int FlashMovieWriter::AddImage(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    // Empty pixel data marks a solid colour; Write tells the two kinds of image apart by it.
    m_images.push_back({r, g, b, a, {}});
    return int(m_images.size()) - 1;
}

int FlashMovieWriter::AddPicture(std::vector<uint8_t> rgba)
{
    // Short data is filled up with transparent black and long data is cut, so Write can index
    // every pixel. A 4 by 2 movie needs 32 bytes.
    rgba.resize(size_t(m_width) * size_t(m_height) * 4, 0);
    m_images.push_back({0, 0, 0, 0, std::move(rgba)});
    return int(m_images.size()) - 1;
}

FlashMovieWriter& FlashMovieWriter::Map(const std::vector<int>& images)
{
    // The numbers are those returned by AddImage and AddPicture, which share one count from 0.
    // They are not checked; {0, 0, 1} gives "mapa 0 0 1".
    std::string line = "mapa";
    for (int i : images)
        line.append(" ").append(std::to_string(i));
    return Line(line);
}

FlashMovieWriter& FlashMovieWriter::Label(int frame, const std::string& label)
{
    return Line("etiqueta " + std::to_string(frame) + " " + label);
}

FlashMovieWriter& FlashMovieWriter::Action(int frame, const std::string& action)
{
    return Line("accion " + std::to_string(frame) + " " + action);
}

FlashMovieWriter& FlashMovieWriter::Text(int x, int y, int width, int height, int size, const std::string& rrggbb,
                                         const std::string& name, const std::string& alias)
{
    std::ostringstream line;
    line << "texto " << x << " " << y << " " << width << " " << height << " " << size << " " << rrggbb << " " << name;
    // The alias is set off by a tab, not a space, and without one the tab is left out too.
    if (!alias.empty())
        line << "\t" << alias;
    return Line(line.str());
}

FlashMovieWriter& FlashMovieWriter::Invoke(const std::string& method, const std::string& arg, const std::string& state,
                                           const std::string& layer)
{
    return Line("invoke " + method + " " + arg + " " + state + " " + layer);
}

FlashMovieWriter& FlashMovieWriter::Layer(const std::string& name, const FlashMovieWriter& layer)
{
    // The layer is copied as it stands now, so later changes to the caller's writer do not reach
    // this movie.
    m_layers.emplace_back(name, std::make_shared<FlashMovieWriter>(layer));
    return Line("capa " + name);
}

FlashMovieWriter& FlashMovieWriter::Line(const std::string& line)
{
    m_lines.push_back(line);
    return *this;
}

std::string FlashMovieWriter::Manifest() const
{
    std::string text;
    for (const std::string& line : m_lines)
        text += line + "\n";
    return text;
}

bool FlashMovieWriter::Write(const std::string& folder) const
{
    std::error_code ec;
    // An error here is not reported by itself; it shows when a file in the folder cannot be
    // written.
    std::filesystem::create_directories(folder, ec);
    for (size_t i = 0; i < m_images.size(); ++i) {
        GuiTexturePageWriter frame(m_width, m_height);
        const Image& c = m_images[i];
        if (c.rgba.empty()) {
            frame.Fill(0, 0, m_width, m_height, c.r, c.g, c.b, c.a);
        } else {
            for (int y = 0; y < m_height; ++y)
                for (int x = 0; x < m_width; ++x) {
                    // Four bytes a pixel, row by row: in a movie 4 wide, x = 1, y = 2 starts at
                    // byte 36.
                    const uint8_t* p = &c.rgba[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
                    if (p[3])
                        frame.Fill(x, y, x + 1, y + 1, p[0], p[1], p[2], p[3]);
                }
        }
        char name[32];
        // The name carries the image's number, so image 12 becomes c0012.png.
        std::snprintf(name, sizeof name, "/c%04d.png", int(i));
        if (!frame.Write(folder + name))
            return false;
    }
    // Layers write themselves the same way, with their own manifest and sub-layers. Two layers of
    // one name would share a folder.
    for (const auto& [name, layer] : m_layers)
        if (!layer->Write(folder + "/capa_" + name))
            return false;
    std::ofstream out(folder + "/manifest.txt", std::ios::binary);
    out << Manifest();
    return bool(out);
}
} // namespace vyr_guiscript
