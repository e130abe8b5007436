// Opening, measuring and drawing one font over FreeType.
#include "port/font/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GASP_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace ftfont {
namespace {
// Integer nearest of u * v / e, halves away from zero.
int32_t Nearest(int64_t u, int64_t v, int64_t e)
{
    if (e <= 0)
        return 0;
    const int64_t p = u * v;
    if (p >= 0)
        return int32_t((e + 2 * p) / (2 * e));
    return -int32_t((e + 2 * -p) / (2 * e));
}

bool ValidOs2(const TT_OS2* os2)
{
    return os2 && os2->version != 0xFFFF;
}

FT_ULong SfntTableLength(FT_Face face, FT_ULong tag)
{
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0)
        return 0;
    return length;
}

std::vector<uint8_t> ReadHdmx(FT_Face face, int32_t pixelSize)
{
    FT_ULong length = SfntTableLength(face, TTAG_hdmx);
    if (length <= 8)
        return {};
    std::vector<uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, TTAG_hdmx, 0, table.data(), &length) != 0)
        return {};
    const uint32_t records = (uint32_t(table[2]) << 8) | table[3];
    const uint32_t recordSize =
        (uint32_t(table[4]) << 24) | (uint32_t(table[5]) << 16) | (uint32_t(table[6]) << 8) | table[7];
    const uint64_t glyphs = uint64_t(face->num_glyphs);
    uint64_t offset = 0;
    for (uint32_t r = 0; r < records; ++r, offset += recordSize) {
        if (8 + offset + 2 + glyphs > length)
            break;
        const uint8_t* record = table.data() + 8 + offset;
        if (record[0] == pixelSize)
            return std::vector<uint8_t>(record + 2, record + 2 + glyphs);
        if (recordSize == 0)
            break;
    }
    return {};
}
} // namespace

Font::~Font()
{
    Unload();
}

void Font::Unload()
{
    m_Fallbacks.clear();
    m_Primary.reset();
    m_Advances.clear();
    m_Rendered.clear();
    if (m_Library)
        m_Library->RemoveLiveFont(this);
    m_Library = nullptr;
}

std::unique_ptr<SizedFace> Font::OpenSized(const Library::FaceRef& ref, int32_t pixelSize, long charWidth)
{
    FT_Face face = nullptr;
    if (FT_New_Face(m_Library->GetHandle(), ref.path.c_str(), FT_Long(ref.index), &face) != 0)
        return nullptr;
    auto sized = std::make_unique<SizedFace>();
    sized->face = face;
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    const FT_Error error = charWidth ? FT_Set_Char_Size(face, charWidth, FT_F26Dot6(pixelSize) * 64, 72, 72)
                                     : FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    if (error != 0)
        return nullptr;
    sized->pixelSize = pixelSize;
    sized->horizontalScale = charWidth ? int32_t(charWidth) : pixelSize * 64;
    sized->unitsPerEm = std::max<int32_t>(1, face->units_per_EM);
    sized->hasHintingProgram = SfntTableLength(face, TTAG_fpgm) > 0 || SfntTableLength(face, TTAG_cvt) > 0;
    if (!charWidth)
        sized->hdmx = ReadHdmx(face, pixelSize);
    return sized;
}

void Font::ReadVerticalMetrics()
{
    FT_Face face = m_Primary->face;
    const int64_t u = m_PixelSize;
    const int64_t e = m_Primary->unitsPerEm;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    int64_t winAscent = ValidOs2(os2) ? os2->usWinAscent : 0;
    int64_t winDescent = ValidOs2(os2) ? os2->usWinDescent : 0;
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (winAscent == 0 && winDescent == 0 && hhea) {
        winAscent = hhea->Ascender;
        winDescent = -hhea->Descender;
    }
    // Departure [font-metrics-without-tables]: a face without TrueType tables (Type 1, bitmap formats) takes
    // FreeType's own ascender and descender, where the design leaves it zero high, so its text would not show.
    if (winAscent == 0 && winDescent == 0) {
        winAscent = face->ascender;
        winDescent = -face->descender;
    }
    m_Ascent = Nearest(u, winAscent, e);
    m_Descent = Nearest(u, winDescent, e);
    m_Height = m_Ascent + m_Descent;
    m_AverageCharWidth = ValidOs2(os2) ? Nearest(u, os2->xAvgCharWidth, e) : 0;
    if (m_SyntheticBold)
        m_AverageCharWidth += 1;
    if (const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST))) {
        m_UnderlinePosition = Nearest(u, post->underlinePosition, e);
        m_UnderlineThickness = std::max(1, Nearest(u, post->underlineThickness, e));
    }
    if (ValidOs2(os2)) {
        m_StrikeoutPosition = Nearest(u, os2->yStrikeoutPosition, e);
        m_StrikeoutSize = std::max(1, Nearest(u, os2->yStrikeoutSize, e));
    }
}

void Font::ScaleWidth(const Library::FaceRef& ref, int width, int dpiX, float scaled)
{
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(m_Primary->face, FT_SFNT_OS2));
    if (width == 0 || !ValidOs2(os2) || os2->xAvgCharWidth <= 0 || scaled == 0.0f)
        return;
    const int widthPixels = std::abs(int(float(width) * float(dpiX) / 72.0f));
    const int target = int(float(widthPixels) * float(m_AverageCharWidth) / std::fabs(scaled) + 0.5f);
    if (target <= 0)
        return;
    const long charWidth =
        long(float(target) * float(m_Primary->unitsPerEm) / float(os2->xAvgCharWidth) * 64.0f + 0.5f);
    if (auto sized = OpenSized(ref, m_PixelSize, charWidth)) {
        m_Primary = std::move(sized);
        m_AverageCharWidth = target;
    }
}

void Font::OpenFallbacks(bool bold, bool italic, const Library::FaceRef* primary)
{
    for (const std::string& family : m_Library->GetFallbackFamilies()) {
        const Library::FaceRef* ref = m_Library->FindFace(family, bold, italic);
        if (!ref || ref == primary)
            continue;
        int32_t size = m_PixelSize;
        FT_Face probe = nullptr;
        if (FT_New_Face(m_Library->GetHandle(), ref->path.c_str(), FT_Long(ref->index), &probe) != 0)
            continue;
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(probe, FT_SFNT_OS2));
        int64_t ascentUnits = 0;
        if (ValidOs2(os2))
            ascentUnits = os2->usWinAscent;
        else if (probe->ascender > 0)
            ascentUnits = probe->ascender;
        const int64_t upem = std::max<int64_t>(1, probe->units_per_EM);
        FT_Done_Face(probe);
        if (ascentUnits > 0)
            size = std::max(1, Nearest(m_Ascent, upem, ascentUnits));
        if (auto sized = OpenSized(*ref, size, 0))
            m_Fallbacks.push_back(std::move(sized));
    }
}

bool Font::Load(Library* library, const char* faceName, int width, int height, uint32_t attributes, int dpiX, int dpiY)
{
    Unload();
    if (uint32_t(width) > 0x4000 || height < 1 || !faceName || !library || !library->GetHandle())
        return false;
    const float scaled = float(int(float(height) * float(dpiY) / 72.0f));
    const int32_t pixelSize = int32_t(std::fabs(scaled) / 10.0f + 0.5f);
    if (pixelSize == 0)
        return false;
    m_PixelSize = pixelSize;
    m_Attributes = attributes;
    m_Library = library;
    library->AddLiveFont(this);
    m_FaceName = faceName;
    const bool bold = (attributes & ATTR_BOLD) != 0;
    const bool italic = (attributes & ATTR_ITALIC) != 0;
    const Library::FaceRef* ref = library->FindFace(faceName, bold, italic);
    if (!ref) {
        Unload();
        return false;
    }
    m_SyntheticBold = bold && !ref->bold && ref->weight < 600;
    m_SyntheticItalic = italic && !ref->italic;
    m_Primary = OpenSized(*ref, pixelSize, 0);
    if (!m_Primary) {
        Unload();
        return false;
    }
    ReadVerticalMetrics();
    ScaleWidth(*ref, width, dpiX, scaled);
    m_Width = width;
    OpenFallbacks(bold, italic, ref);
    return true;
}

bool Font::LoadGlyph(char32_t codePoint, GlyphInfo& info, bool render)
{
    info = GlyphInfo{};
    if (!m_Primary)
        return false;
    ++m_GlyphLoads;
    const SizedFace* sized = m_Primary.get();
    FT_UInt index = FT_Get_Char_Index(sized->face, FT_ULong(codePoint));
    if (index == 0) {
        for (const auto& fallback : m_Fallbacks) {
            const FT_UInt other = FT_Get_Char_Index(fallback->face, FT_ULong(codePoint));
            if (other != 0) {
                sized = fallback.get();
                index = other;
                break;
            }
        }
    }
    info.found = index != 0;
    info.index = index;
    info.face = sized;
    FT_Face face = sized->face;

    FT_Int32 flags = FT_LOAD_DEFAULT;
    bool hinting = true;
    bool mono = false;
    if (m_Library->GetHintingMode() == 1) {
        const FT_Int gasp = FT_Get_Gasp(face, face->size->metrics.y_ppem);
        if (gasp != FT_GASP_NO_TABLE) {
            if (!(gasp & FT_GASP_DO_GRIDFIT)) {
                flags |= FT_LOAD_NO_HINTING;
                hinting = false;
            }
            if (!(gasp & FT_GASP_DO_GRAY)) {
                flags |= FT_LOAD_TARGET_MONO;
                mono = true;
            }
        }
    }
    if (FT_Load_Glyph(face, index, flags) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    info.advance = int32_t((slot->advance.x + 32) / 64);
    if (!hinting || !sized->hasHintingProgram) {
        FT_Fixed unscaled = 0;
        if (FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &unscaled) == 0)
            info.advance = Nearest(unscaled, sized->horizontalScale, int64_t(64) * sized->unitsPerEm);
    }
    if (!sized->hdmx.empty() && hinting && index < sized->hdmx.size())
        info.advance = sized->hdmx[index];
    if (m_SyntheticBold)
        info.advance += 1;
    if (!render)
        return true;

    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (m_SyntheticBold)
            FT_Outline_EmboldenXY(&slot->outline, 64, 0);
        if (m_SyntheticItalic) {
            const FT_Pos origin = m_Library->GetShearOrigin();
            FT_Outline_Translate(&slot->outline, 0, -origin);
            FT_Matrix shear{0x10000, FT_Fixed(m_Library->GetItalicShear()), 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
            FT_Outline_Translate(&slot->outline, 0, origin);
        }
    }
    if (FT_Render_Glyph(slot, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0)
        return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    info.left = slot->bitmap_left;
    info.top = slot->bitmap_top;
    info.width = int32_t(bitmap.width);
    info.rows = int32_t(bitmap.rows);
    info.mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    info.coverage.assign(size_t(info.width) * size_t(info.rows), 0);
    const int pitch = std::abs(bitmap.pitch);
    for (int r = 0; r < info.rows; ++r) {
        const int sourceRow = bitmap.pitch < 0 ? info.rows - 1 - r : r;
        const unsigned char* row = bitmap.buffer + size_t(sourceRow) * size_t(pitch);
        uint8_t* out = info.coverage.data() + size_t(r) * size_t(info.width);
        for (int c = 0; c < info.width; ++c)
            out[c] = info.mono ? ((row[c >> 3] & (0x80 >> (c & 7))) ? 255 : 0) : row[c];
    }
    return true;
}

// Departure [glyph-cache]: each font keeps the glyphs it has loaded, measured or rendered, until it
// is unloaded, where every measurement and drawing would load them through FreeType again; the
// results are the same, and long texts of many boxes are measured without a load a character.
const GlyphInfo* Font::CachedGlyph(char32_t codePoint, bool render)
{
    auto& cache = render ? m_Rendered : m_Advances;
    if (auto it = cache.find(codePoint); it != cache.end())
        return &it->second;
    if (!render)
        if (auto it = m_Rendered.find(codePoint); it != m_Rendered.end())
            return &it->second;
    GlyphInfo info;
    if (!LoadGlyph(codePoint, info, render))
        return nullptr;
    return &cache.emplace(codePoint, std::move(info)).first->second;
}

bool Font::Glyph(char32_t codePoint, GlyphInfo& info, bool render)
{
    const GlyphInfo* cached = CachedGlyph(codePoint, render);
    if (!cached) {
        info = GlyphInfo{};
        return false;
    }
    info = *cached;
    if (!render) {
        info.left = info.top = info.width = info.rows = 0;
        info.mono = false;
        info.coverage.clear();
    }
    return true;
}

int32_t Font::Layout(const char32_t* text, int count, bool render, std::vector<Placed>* placed)
{
    if (placed)
        placed->clear();
    int32_t pen = 0;
    for (int i = 0; text && i < count; ++i) {
        const GlyphInfo* glyph = CachedGlyph(text[i], render);
        if (!glyph)
            continue;
        if (placed) {
            Placed entry;
            entry.x = uint32_t(pen);
            if (render)
                entry.glyph = *glyph;
            else
                Glyph(text[i], entry.glyph, false);
            placed->push_back(std::move(entry));
        }
        pen += glyph->advance;
    }
    return pen;
}

Size Font::GetTextSize32(const char32_t* text, int count)
{
    if (!m_Primary)
        return {0, 0};
    if (count < 0)
        count = text ? int(std::char_traits<char32_t>::length(text)) : 0;
    return {Layout(text, count, false, nullptr), m_Height};
}

Size Font::GetTextSize(const char* text, int length)
{
    const std::u32string decoded = Utf8To32(text, length);
    return GetTextSize32(decoded.data(), int(decoded.size()));
}

int32_t Font::GetAdvance(char32_t codePoint)
{
    const GlyphInfo* glyph = m_Primary ? CachedGlyph(codePoint, false) : nullptr;
    return glyph ? glyph->advance : 0;
}

// Measured in place: the advances alone need no copy of the text.
Size Font::GetTextWSize(const wchar_t* text, int count)
{
    if (!m_Primary)
        return {0, 0};
    if (count < 0)
        count = text ? int(std::char_traits<wchar_t>::length(text)) : 0;
    int32_t pen = 0;
    for (int i = 0; text && i < count; ++i)
        pen += GetAdvance(char32_t(text[i]));
    return {pen, m_Height};
}

Rect Font::TextOut32(Bitmap& bitmap, const char32_t* text, int count, int x, int y)
{
    if (!m_Primary)
        return {x, y, x, y};
    if (count < 0)
        count = text ? int(std::char_traits<char32_t>::length(text)) : 0;
    // Glyphs straight from the cache: the layout's copies are not needed to draw.
    int32_t w = 0;
    std::vector<std::pair<int32_t, const GlyphInfo*>> run;
    run.reserve(size_t(count));
    for (int i = 0; text && i < count; ++i) {
        const GlyphInfo* glyph = CachedGlyph(text[i], true);
        if (!glyph)
            continue;
        run.emplace_back(w, glyph);
        w += glyph->advance;
    }
    const int rowBegin = std::max(y, 0);
    const int rowEnd = std::min(bitmap.height, y + m_Height);
    const int colBegin = std::max(x, 0);
    const int colEnd = std::min(bitmap.width, x + w);
    for (int r = rowBegin; r < rowEnd && colBegin < colEnd; ++r)
        std::fill_n(bitmap.pixels.begin() + (size_t(r) * size_t(bitmap.width) + size_t(colBegin)), colEnd - colBegin,
                    uint8_t(0));
    const int baseline = y + m_Ascent;
    for (const auto& [pen, glyph] : run) {
        // The glyph's columns clipped to the bitmap once, so the blend loop only blends.
        const int left = x + pen + glyph->left;
        const int firstColumn = std::max(0, -left);
        const int endColumn = std::min(glyph->width, bitmap.width - left);
        for (int i = 0; i < glyph->rows && firstColumn < endColumn; ++i) {
            const int row = baseline + i - glyph->top;
            if (row < y || row >= y + m_Height || row < 0 || row >= bitmap.height)
                continue;
            uint8_t* target = bitmap.pixels.data() + size_t(row) * size_t(bitmap.width);
            const uint8_t* source = glyph->coverage.data() + size_t(i) * size_t(glyph->width);
            for (int j = firstColumn; j < endColumn; ++j) {
                const int d = target[left + j];
                const int c = source[j];
                target[left + j] = uint8_t(d + ((255 - d) * c + 127) / 255);
            }
        }
    }
    auto fillRows = [&](int from, int to) {
        from = std::max(0, from);
        to = std::min(bitmap.height, to);
        for (int r = from; r < to && colBegin < colEnd; ++r)
            std::fill_n(bitmap.pixels.begin() + (size_t(r) * size_t(bitmap.width) + size_t(colBegin)),
                        colEnd - colBegin, uint8_t(255));
    };
    if (m_Attributes & ATTR_UNDERLINE)
        fillRows(baseline - m_UnderlinePosition, baseline - m_UnderlinePosition + m_UnderlineThickness);
    if (m_Attributes & ATTR_STRIKEOUT)
        fillRows(baseline - m_StrikeoutPosition, baseline - m_StrikeoutPosition + m_StrikeoutSize);
    return {x, y, x + w, y + m_Height};
}

Rect Font::TextOutW(Bitmap& bitmap, const wchar_t* text, int count, int x, int y)
{
    if (count < 0)
        count = text ? int(std::char_traits<wchar_t>::length(text)) : 0;
    const std::u32string wide(reinterpret_cast<const char32_t*>(text), text ? size_t(count) : 0);
    Rect rect = TextOut32(bitmap, wide.data(), int(wide.size()), x, y);
    if (m_Primary && (m_Attributes & ATTR_UNDERLINE))
        rect.bottom += 1;
    return rect;
}
} // namespace ftfont
