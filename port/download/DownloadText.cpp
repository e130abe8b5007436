// A line is drawn into a coverage bitmap, which becomes the alpha of a texture
// of the label's colour.
#include "port/download/DownloadText.h"
#include "port/font/Bitmap.h"
#include "port/font/Font.h"
#include "port/font/Library.h"
#include "port/font/Utf8To32.h"
#include <vector>

namespace vyr {

namespace downloadtext_detail {

// Font::Load takes tenths of a point; at 72 dots an inch a point is a pixel.
constexpr int kDots = 72;
// A size of 14 pixels is passed to the font as 140 tenths of a point, which 72 dots an inch turn
// back into 14 pixels.
constexpr int kTenths = 10;

} // namespace downloadtext_detail

DownloadText::DownloadText() : library_(std::make_unique<ftfont::Library>()) {}

DownloadText::~DownloadText()
{
    // The fonts close before the library that opened their faces.
    fonts_.clear();
    library_.reset();
}

// Old fonts and the old face name go first, so after an empty or unregistrable file At() finds no
// face, Width() and LineHeight() give 0 and Draw() draws nothing. Of several names registered from
// the file, the first one counts.
bool DownloadText::Load(const std::string& fontFile)
{
    fonts_.clear();
    face_.clear();
    if (!library_->GetHandle() || fontFile.empty())
        return false;
    const std::vector<std::string> names = library_->RegisterFontFile(fontFile);
    if (names.empty())
        return false;
    face_ = names.front();
    // A registered name does not prove that the face opens, so one font is really loaded, and it
    // stays cached for size 14.
    return At(14) != nullptr;
}

// Opens one font per size on first use and keeps it in fonts_, which owns it: the pointer is good
// until the next Load() or the destructor. A failed load leaves the slot null, so the next call
// for that size tries again.
ftfont::Font* DownloadText::At(int size)
{
    if (face_.empty() || size < 1)
        return nullptr;
    auto& slot = fonts_[size];
    if (!slot) {
        auto font = std::make_unique<ftfont::Font>();
        if (!font->Load(library_.get(), face_.c_str(), 0, size * downloadtext_detail::kTenths, 0,
                        downloadtext_detail::kDots, downloadtext_detail::kDots))
            return nullptr;
        slot = std::move(font);
    }
    return slot.get();
}

float DownloadText::Width(const std::string& utf8, int size)
{
    ftfont::Font* font = At(size);
    return font ? float(font->GetTextSize(utf8.data(), int(utf8.size())).first) : 0;
}

float DownloadText::LineHeight(int size)
{
    ftfont::Font* font = At(size);
    return font ? float(font->GetHeight()) : 0;
}

// x and y are the top left corner of the line's bitmap, not its baseline. The surface and the
// texture live for this call only.
void DownloadText::Draw(SDL_Renderer* r, const std::string& utf8, float x, float y, int size, SDL_Color color)
{
    ftfont::Font* font = At(size);
    if (!font || utf8.empty())
        return;
    const std::u32string text = ftfont::Utf8To32(utf8.data(), int(utf8.size()));
    const ftfont::Size extent = font->GetTextSize32(text.data(), int(text.size()));
    if (extent.first <= 0 || font->GetHeight() <= 0)
        return;
    ftfont::Bitmap coverage;
    coverage.Reset(extent.first, font->GetHeight());
    font->TextOut32(coverage, text.data(), int(text.size()), 0, 0);
    std::unique_ptr<SDL_Surface, decltype(&SDL_DestroySurface)> line(
        SDL_CreateSurface(coverage.width, coverage.height, SDL_PIXELFORMAT_RGBA32), SDL_DestroySurface);
    if (!line)
        return;
    for (int row = 0; row < coverage.height; ++row) {
        // Rows are stepped by the surface's pitch, which may exceed four bytes times the width,
        // while the coverage rows are indexed by width alone.
        auto* out = static_cast<Uint8*>(line->pixels) + size_t(row) * size_t(line->pitch);
        for (int column = 0; column < coverage.width; ++column) {
            const Uint8 a = coverage.pixels[size_t(row) * size_t(coverage.width) + size_t(column)];
            out[4 * column + 0] = color.r;
            out[4 * column + 1] = color.g;
            out[4 * column + 2] = color.b;
            // Coverage scales the colour's own alpha: coverage 128 with alpha 200 gives 25600 /
            // 255 = 100.
            out[4 * column + 3] = Uint8(unsigned(a) * color.a / 255);
        }
    }
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture(SDL_CreateTextureFromSurface(r, line.get()),
                                                                        SDL_DestroyTexture);
    if (!texture)
        return;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const SDL_FRect where{x, y, float(coverage.width), float(coverage.height)};
    SDL_RenderTexture(r, texture.get(), nullptr, &where);
}

} // namespace vyr
