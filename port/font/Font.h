// One font at one pixel size and style: measures text and draws it as coverage.
// Glyphs are kept once loaded, so a text measured and drawn again costs no rasterising.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "port/font/Bitmap.h"
#include "port/font/Utf8To32.h"
#include "port/font/GlyphInfo.h"
#include "port/font/Library.h"
#include "port/font/SizedFace.h"

namespace ftfont {
// Holds the state and interface of a sized font: an owned primary face, an ordered list of owned
// fall-back faces, the line metrics, and two glyph tables keyed by code point. The Library is
// borrowed, and it keeps a raw pointer back to loaded fonts, so the two depend on each other's
// lifetime. Glyph data handed out carries a borrowed pointer to the face it came from. Whether a
// font is usable is decided by the primary face alone.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

using Size = std::pair<int32_t, int32_t>;

// The values are single bits and combine with OR, so bold italic is 1 | 2 = 3.
enum : uint32_t {
    ATTR_BOLD = 1,
    ATTR_ITALIC = 2,
    ATTR_UNDERLINE = 4,
    ATTR_STRIKEOUT = 8,
};

// Not copyable, because the faces have one owner and the Library's live list identifies a font by
// its address.
class Font
{
public:
    // Holds the whole GlyphInfo by value, coverage included, so a layout does not point into the
    // glyph tables. The face pointer inside is still borrowed and dies with its SizedFace.
    struct Placed {
        uint32_t x = 0;
        GlyphInfo glyph;
    };

    Font() = default;
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Load(Library* library, const char* faceName, int width, int height, uint32_t attributes, int dpiX, int dpiY);
    void Unload();
    bool IsLoaded() const { return m_Primary != nullptr; }

    bool Glyph(char32_t codePoint, GlyphInfo& info, bool render);
    int32_t Layout(const char32_t* text, int count, bool render, std::vector<Placed>* placed);

    // The pen advance of one character, 0 when no face has it.
    int32_t GetAdvance(char32_t codePoint);
    Size GetTextSize32(const char32_t* text, int count);
    Size GetTextSize(const char* text, int length);
    Size GetTextWSize(const wchar_t* text, int count);
    Rect TextOut32(Bitmap& bitmap, const char32_t* text, int count, int x, int y);
    Rect TextOutW(Bitmap& bitmap, const wchar_t* text, int count, int x, int y);

    int32_t GetPixelSize() const { return m_PixelSize; }
    uint32_t GetAttributes() const { return m_Attributes; }
    int32_t GetAscent() const { return m_Ascent; }
    int32_t GetDescent() const { return m_Descent; }
    int32_t GetHeight() const { return m_Height; }
    int32_t GetAverageCharWidth() const { return m_AverageCharWidth; }
    int32_t GetUnderlinePosition() const { return m_UnderlinePosition; }
    int32_t GetUnderlineThickness() const { return m_UnderlineThickness; }
    int32_t GetStrikeoutPosition() const { return m_StrikeoutPosition; }
    int32_t GetStrikeoutSize() const { return m_StrikeoutSize; }
    bool IsSyntheticBold() const { return m_SyntheticBold; }
    bool IsSyntheticItalic() const { return m_SyntheticItalic; }
    // The pointer is borrowed and is null while no font is loaded.
    const SizedFace* GetPrimaryFace() const { return m_Primary.get(); }
    size_t GetFallbackCount() const { return m_Fallbacks.size(); }
    // How many glyphs went through FreeType since the load (the cache's misses).
    uint64_t GetGlyphLoads() const { return m_GlyphLoads; }

private:
    std::unique_ptr<SizedFace> OpenSized(const Library::FaceRef& ref, int32_t pixelSize, long charWidth);
    bool LoadGlyph(char32_t codePoint, GlyphInfo& info, bool render);
    const GlyphInfo* CachedGlyph(char32_t codePoint, bool render);
    void ReadVerticalMetrics();
    void ScaleWidth(const Library::FaceRef& ref, int width, int dpiX, float scaled);
    void OpenFallbacks(bool bold, bool italic, const Library::FaceRef* primary);

    // Not owned. The Library's destructor calls Unload on the live fonts before it closes
    // FreeType.
    Library* m_Library = nullptr;
    std::unique_ptr<SizedFace> m_Primary;
    // SizedFace can be neither copied nor moved, and holding it by pointer also keeps its address
    // fixed when this vector grows, which GlyphInfo::face needs.
    std::vector<std::unique_ptr<SizedFace>> m_Fallbacks;
    std::string m_FaceName;
    int32_t m_PixelSize = 0;
    uint32_t m_Attributes = 0;
    int32_t m_Width = 0;
    int32_t m_Ascent = 0;
    int32_t m_Descent = 0;
    int32_t m_Height = 0;
    int32_t m_AverageCharWidth = 0;
    int32_t m_UnderlinePosition = 0;
    int32_t m_UnderlineThickness = 1;
    int32_t m_StrikeoutPosition = 0;
    int32_t m_StrikeoutSize = 1;
    bool m_SyntheticBold = false;
    bool m_SyntheticItalic = false;

    // The key is the code point alone, so entries fit just one set of faces, size and style.
    // Growth of an unordered_map does not move its elements, but a clear or erase ends any pointer
    // to them.
    std::unordered_map<char32_t, GlyphInfo> m_Advances;
    std::unordered_map<char32_t, GlyphInfo> m_Rendered;
    uint64_t m_GlyphLoads = 0;
};
} // namespace ftfont
