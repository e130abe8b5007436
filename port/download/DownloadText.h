// The download screen's text in a real font face: SDL's debug font has no
// accented letters, and the screen's Spanish needs them.
#pragma once
#include <SDL3/SDL.h>
#include <map>
#include <memory>
#include <string>

namespace ftfont {
class Font;
class Library;
} // namespace ftfont

namespace vyr {

class DownloadText
{
public:
    DownloadText();
    ~DownloadText();
    DownloadText(const DownloadText&) = delete;
    DownloadText& operator=(const DownloadText&) = delete;

    // False when the file is no font face the library can open.
    bool Load(const std::string& fontFile);
    // In pixels, at a size in pixels.
    float Width(const std::string& utf8, int size);
    float LineHeight(int size);
    void Draw(SDL_Renderer* r, const std::string& utf8, float x, float y, int size, SDL_Color color);

private:
    ftfont::Font* At(int size);

    std::unique_ptr<ftfont::Library> library_;
    std::string face_;
    std::map<int, std::unique_ptr<ftfont::Font>> fonts_;
};

} // namespace vyr
