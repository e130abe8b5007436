// Writes frame-sequence movies: flash_cuadros/<name>/manifest.txt with its
// frames as c%04d.png (solid colours), layers in capa_<layer> sub-folders.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vyr_guiscript {

class FlashMovieWriter
{
public:
    FlashMovieWriter(int width, int height, float fps);

    // One image of solid colour; returns its number.
    int AddImage(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    // One picture of the movie's size, RGBA by rows; returns its number.
    int AddPicture(std::vector<uint8_t> rgba);
    FlashMovieWriter& Map(const std::vector<int>& images);
    FlashMovieWriter& Label(int frame, const std::string& label);
    // The action text after the frame index, as written ("stop", "goto 0 1", "fscommand Cmd\targ").
    FlashMovieWriter& Action(int frame, const std::string& action);
    FlashMovieWriter& Text(int x, int y, int width, int height, int size, const std::string& rrggbb,
                           const std::string& name, const std::string& alias = "");
    FlashMovieWriter& Invoke(const std::string& method, const std::string& arg, const std::string& state,
                             const std::string& layer);
    FlashMovieWriter& Layer(const std::string& name, const FlashMovieWriter& layer);
    // Any manifest line as written.
    FlashMovieWriter& Line(const std::string& line);

    std::string Manifest() const;
    // Writes the movie into folder (flash_cuadros/<name> under the data folder).
    bool Write(const std::string& folder) const;

private:
    struct Image {
        uint8_t r, g, b, a;
        std::vector<uint8_t> rgba; // a picture instead of the colour
    };
    int m_width;
    int m_height;
    std::vector<Image> m_images;
    std::vector<std::string> m_lines;
    std::vector<std::pair<std::string, std::shared_ptr<FlashMovieWriter>>> m_layers;
};

} // namespace vyr_guiscript
