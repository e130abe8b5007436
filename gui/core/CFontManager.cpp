// Font table, shared fonts and the coverage-to-texel copy with shadow and outline.
#include "gui/core/CFontManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "core/RwsDebugStream.h"
#include "gui/core/CComponentTokenizer.h"
#include "gui/core/CTexture.h"

namespace gui {
// Reads a font table, hands out shared fonts by key and turns glyph coverage into 16-bit texels.
// Initialize comes first: it parses the table into m_FontTable and sizes the canvas and the
// coverage buffer. CreateGuiFont then resolves a table name to a face and gives the font that
// canvas and buffer, caching it until DeleteGuiFont drops the last reference. BitmapToTexture
// locks a texture and lets BitmapToTexels copy a part of the coverage buffer into it, with an
// optional background, shadow or outline.
CFontManager g_FontMgr;

CFontManager* GetGuiFontManager()
{
    return &g_FontMgr;
}

namespace {
// Outline weights, read as [row][column] around the glyph pixel in the centre. They are not
// normalised: the centre weighs 2, so coverage 100 spreads 200 there, and the caller has to cap
// the sum at 255.
const float GAUSSIAN3X3[3][3] = {{0.5f, 1, 0.5f}, {1, 2, 1}, {0.5f, 1, 0.5f}};
const float GAUSSIAN5X5[5][5] = {{0.25f, 0.25f, 0.5f, 0.25f, 0.25f},
                                 {0.25f, 0.5f, 1, 0.5f, 0.25f},
                                 {0.5f, 1, 2, 1, 0.5f},
                                 {0.25f, 0.5f, 1, 0.5f, 0.25f},
                                 {0.25f, 0.25f, 0.5f, 0.25f, 0.25f}};
const float GAUSSIAN7X7[7][7] = {
    {0.125f, 0.125f, 0.125f, 0.25f, 0.125f, 0.125f, 0.125f}, {0.125f, 0.125f, 0.25f, 0.5f, 0.25f, 0.125f, 0.125f},
    {0.125f, 0.25f, 0.5f, 1, 0.5f, 0.25f, 0.125f},           {0.25f, 0.5f, 1, 2, 1, 0.5f, 0.25f},
    {0.125f, 0.25f, 0.5f, 1, 0.5f, 0.25f, 0.125f},           {0.125f, 0.125f, 0.25f, 0.5f, 0.25f, 0.125f, 0.125f},
    {0.125f, 0.125f, 0.125f, 0.25f, 0.125f, 0.125f, 0.125f}};
const float GAUSSIAN9X9[9][9] = {{0.0625f, 0.0625f, 0.0625f, 0.125f, 0.125f, 0.125f, 0.0625f, 0.0625f, 0.0625f},
                                 {0.0625f, 0.0625f, 0.125f, 0.125f, 0.25f, 0.125f, 0.125f, 0.0625f, 0.0625f},
                                 {0.0625f, 0.125f, 0.125f, 0.25f, 0.5f, 0.25f, 0.125f, 0.125f, 0.0625f},
                                 {0.125f, 0.125f, 0.25f, 0.5f, 1, 0.5f, 0.25f, 0.125f, 0.125f},
                                 {0.125f, 0.25f, 0.5f, 1, 2, 1, 0.5f, 0.25f, 0.125f},
                                 {0.125f, 0.125f, 0.25f, 0.5f, 1, 0.5f, 0.25f, 0.125f, 0.125f},
                                 {0.0625f, 0.125f, 0.125f, 0.25f, 0.5f, 0.25f, 0.125f, 0.125f, 0.0625f},
                                 {0.0625f, 0.0625f, 0.125f, 0.125f, 0.25f, 0.125f, 0.125f, 0.0625f, 0.0625f},
                                 {0.0625f, 0.0625f, 0.0625f, 0.125f, 0.125f, 0.125f, 0.0625f, 0.0625f, 0.0625f}};

struct Nibbles {
    int r, g, b;
};

// Red sits in the lowest byte of a colour and the top byte is ignored, so 0x0000FF gives r 15, g
// 0, b 0.
Nibbles ColorNibbles(uint32_t color)
{
    return {int((color & 0xFF) >> 4), int(((color >> 8) & 0xFF) >> 4), int(((color >> 16) & 0xFF) >> 4)};
}

int Channel(uint32_t color, int shift)
{
    return int((color >> shift) & 0xFF);
}

// Packs four bits each of alpha, red, green and blue from the top down: alpha 15 with pure red
// gives 0xFF00. The masks keep an oversized value from spilling into its neighbour, but they wrap
// it rather than cap it.
unsigned short Texel(int alpha, const Nibbles& n)
{
    return static_cast<unsigned short>(((alpha & 15) << 12) | ((n.r & 15) << 8) | ((n.g & 15) << 4) | (n.b & 15));
}

// Mixes the text colour over the texel's colour by coverage.
unsigned short BlendText(unsigned short texel, uint32_t text, int c)
{
    const float h = std::min(float(c) / 255.0f, 1.0f);
    auto mix = [&](int textValue, int oldNibble) {
        // The old nibble is scaled by 16 to meet the 8-bit text value, and the sum is scaled back.
        // Text 200 over nibble 8 at coverage 51 gives 40 + 102.4, cut to 142, which is nibble 8.
        return int(float(textValue) * h + float(oldNibble * 16) * (1.0f - h)) / 16;
    };
    const Nibbles n{mix(Channel(text, 0), (texel >> 8) & 15), mix(Channel(text, 8), (texel >> 4) & 15),
                    mix(Channel(text, 16), texel & 15)};
    // The texel's top byte is alpha above red, and the final shift drops the red bits again. Texel
    // 0x8F00 with coverage 100 compares 143 to 100 and keeps alpha 8, so blending never makes a
    // texel more transparent.
    const int alpha = std::max(c, int(texel >> 8)) >> 4;
    return Texel(alpha, n);
}

// Cuts faint edges from text drawn without an effect; the shadow and outline branches use the raw
// coverage. Full coverage stays 255, while 254 becomes 206 and anything up to 48 becomes 0, which
// the callers treat as nothing to draw.
int AdjustedCoverage(int c)
{
    if (c == 255)
        return 255;
    return c < 48 ? 0 : c - 48;
}
} // namespace

CFontManager::CFontManager() : m_Coverage(size_t(1024) * 256, 0) {}

CFontManager::~CFontManager()
{
    Terminate();
}

bool CFontManager::Initialize(const char* fontTableFile)
{
    // Cleared first because the test after parsing takes an empty text to mean that no more exact
    // cause was recorded.
    m_strLoadError.clear();
    // Departure [font-default-per-table]: a table read again starts without the default of the one
    // before, which would stand in for a first font that is now missing or damaged.
    m_strDefaultFont.clear();
    if (!m_Library.GetHandle()) {
        m_strLoadError = "the font library did not start";
        return false;
    }
    if (!ParseFontData(fontTableFile)) {
        // Departure [font-failure-named]: the failure names the font table or the font file and
        // its cause, so the failure screen says which file to mend, not only the data folder.
        if (m_strLoadError.empty())
            m_strLoadError = std::string("font table ") + (fontTableFile ? fontTableFile : "") + ": cannot be read";
        RWS_ASSERT(false, "Gui Font Parse Fail: " << m_strLoadError);
        return false;
    }
    // The fallback font is optional: without it the table's own fonts still work and Initialize
    // succeeds.
    std::vector<std::string> names;
    if (RegisterFreeTypeFont(m_Library, "unifont.ttf", names))
        m_Library.SetFallbackFamilies(names);
    m_Canvas.Reset(m_nCanvasWidth, m_nCanvasHeight);
    // CreateGuiFont passes out a raw pointer into this buffer and assign may move it, so the
    // sizing has to come before fonts are created.
    m_Coverage.assign(size_t(m_nCanvasWidth) * size_t(m_nCanvasHeight), 0);
    return true;
}

// Reads entries of the form table = file , face ; with state 0, 1 and 2 collecting the three
// parts. Tokens of one part are joined without a space, so two unquoted words become one name. An
// entry is registered only when its ";" arrives.
bool CFontManager::ParseFontData(const char* fontTableFile)
{
    CComponentTokenizer tokenizer(fontTableFile ? fontTableFile : "", true);
    if (!tokenizer.IsSuccess())
        return false;
    int state = 0;
    std::string table, file, face;
    // The count decides the end, not an empty token, because an empty quoted string is also
    // returned as empty text.
    while (tokenizer.GetTokenCount() > 0) {
        const std::string token = tokenizer.PeekNextToken();
        tokenizer.PopToPeek();
        if (state == 0) {
            if (token == "=")
                state = 1;
            else
                table += token;
        } else if (state == 1) {
            if (token == ",")
                state = 2;
            else
                file += token;
        } else if (token == ";") {
            // One failed entry ends the whole table, but the entries before it stay registered.
            if (!RegisterFont(file, face, table))
                return false;
            table.clear();
            file.clear();
            face.clear();
            state = 0;
        } else
            face += token;
    }
    return true;
}

// Maps a table name to a file and a face, with the first face whose file loads becoming the
// default. Order in the table matters: a "system" entry takes the default face only if one has
// been set by then, and otherwise keeps its own. A file that fails is replaced by the default
// face, and it counts as an error only while there is no default.
bool CFontManager::RegisterFont(const std::string& fileName, const std::string& faceName, const std::string& tableName)
{
    std::string face = faceName;
    bool result = true;
    if (fileName == "system") {
        if (!m_strDefaultFont.empty())
            face = m_strDefaultFont;
    } else {
        std::vector<std::string> names;
        if (RegisterFreeTypeFont(m_Library, fileName, names)) {
            if (m_strDefaultFont.empty())
                m_strDefaultFont = face;
        } else if (!m_strDefaultFont.empty()) {
            RWS_WARNING(false, "I19 ftfont: falta " << fileName << ", se usa " << m_strDefaultFont);
            face = m_strDefaultFont;
        } else {
            m_strLoadError = FontFileFault(fileName);
            RWS_ASSERT(false, "RegisterFreeTypeFont Fail: " << m_strLoadError);
            result = false;
        }
    }
    // A table name that appears twice keeps its last entry.
    m_FontTable[tableName] = _stGUIFONTINFO{fileName, face};
    return result;
}

std::string CFontManager::MakeFontKey(const std::string& faceName, int width, int height, uint32_t attributes)
{
    // Departure [font-key-separators]: the face, width, height and attributes are joined with "|"
    // rather than run together, so height 9 with attributes 10 and height 91 with attributes 0
    // are two fonts, not one shared by mistake.
    // Built in place: every text run of a mark-up text asks for its font by this key.
    std::string key;
    // Room for three separators, each with up to 11 characters, the length of the lowest int. Face
    // "Arial" with 0, 12 and 0 gives "Arial|0|12|0".
    key.reserve(faceName.size() + 3 * 12);
    key += faceName;
    char digits[16];
    for (const long long value :
         {static_cast<long long>(width), static_cast<long long>(height), static_cast<long long>(attributes)}) {
        key += '|';
        key.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
    return key;
}

// Resolves the name through the table, or uses it as a face directly when the table lacks it, then
// looks for a cached font before building one. The width is always 0 in the key. If loading fails,
// the "Default" entry is tried, and null is returned when that fails too.
CGuiFont* CFontManager::CreateGuiFont(const std::string& tableName, int height, uint32_t attributes)
{
    std::string face = tableName;
    if (auto it = m_FontTable.find(tableName); it != m_FontTable.end())
        face = it->second.strFontName;
    const std::string key = MakeFontKey(face, 0, height, attributes);
    // A hit gives several callers the same object, so whatever changes a font's look has to be
    // part of the key.
    if (CGuiFont* cached = Find(key)) {
        cached->Load(face.c_str(), key, 0, height, attributes);
        return cached;
    }
    auto* font = new CGuiFont();
    // The row length passed here has to match the one BitmapToTexels uses to index the same
    // buffer.
    font->SetFreeType(&m_Library, &m_Canvas, m_Coverage.empty() ? nullptr : m_Coverage.data(), 1 << m_nRowShift);
    if (font->Load(face.c_str(), key, 0, height, attributes)) {
        m_FontCache[key] = font;
        return font;
    }
    delete font;
    // These tests end the recursion: the second call resolves "Default" to its own face, finds it
    // equal to the entry's and returns null.
    if (auto it = m_FontTable.find("Default"); it != m_FontTable.end())
        if (face != it->second.strFontName && face != "Default")
            return CreateGuiFont("Default", height, attributes);
    return nullptr;
}

CGuiFont* CFontManager::Find(const std::string& key)
{
    auto it = m_FontCache.find(key);
    return it == m_FontCache.end() ? nullptr : it->second;
}

CGuiFont* CFontManager::ShareGuiFont(CGuiFont* font)
{
    // A font that is no longer valid is refused, so a new reference is added only to a live one.
    if (!font || !font->IsValid())
        return nullptr;
    font->AddRef();
    return font;
}

void CFontManager::DeleteGuiFont(CGuiFont* font)
{
    if (!font)
        return;
    // The key is read only for the last reference: shared fonts are let go by the thousand.
    font->Unload();
    // Still valid after Unload means that others hold the font, and it stays cached. Otherwise the
    // cache entry goes before the object, since the key is read from the font, and only if it
    // points to this very font.
    if (!font->IsValid()) {
        auto it = m_FontCache.find(font->Getkey());
        if (it != m_FontCache.end() && it->second == font)
            m_FontCache.erase(it);
        delete font;
    }
}

// Deletes the cached fonts whatever references remain, so holders have to let go of theirs first.
// Both maps end empty, which leaves the destructor nothing to delete after an explicit call.
void CFontManager::Terminate()
{
    for (auto& [key, font] : m_FontCache)
        delete font;
    m_FontCache.clear();
    m_FontTable.clear();
}

void CFontManager::BitmapToTexture(CTexture* texture, const CRectangle& rect, uint32_t textColor, int effectType,
                                   uint32_t effectColor, int effectValue, bool background, uint32_t backgroundColor)
{
    // This form reads from the top left corner of the coverage buffer, with a source as large as
    // the destination.
    const CRectangle source(0, 0, rect.GetWidth(), rect.GetHeight());
    BitmapToTexture(texture, source, rect, textColor, effectType, effectColor, effectValue, background,
                    backgroundColor);
}

void CFontManager::BitmapToTexture(CTexture* texture, const CRectangle& source, const CRectangle& destination,
                                   uint32_t textColor, int effectType, uint32_t effectColor, int effectValue,
                                   bool background, uint32_t backgroundColor)
{
    if (!texture)
        return;
    TexelTarget target;
    target.width = texture->GetWidth();
    target.height = texture->GetHeight();
    target.stride = texture->GetStride();
    // Tested before locking, so a texture that the text misses is not locked for nothing. With
    // source width 40, right edge 300 and texture width 256, 44 columns hang over and -4 remain.
    if (source.GetWidth() - std::max(0, destination.right - target.width) < 0 ||
        source.GetHeight() - std::max(0, destination.bottom - target.height) < 0)
        return;
    target.bits = texture->LockWrite();
    if (!target.bits) {
        RWS_ASSERT(false, "pBits is Null");
        return;
    }
    BitmapToTexels(target, source, destination, textColor, effectType, effectColor, effectValue, background,
                   backgroundColor);
    texture->UnLock();
}

float CFontManager::GetOutlineAlpha(int size, int column, int row)
{
    switch (size) {
    case 3: return GAUSSIAN3X3[row][column];
    case 5: return GAUSSIAN5X5[row][column];
    case 7: return GAUSSIAN7X7[row][column];
    case 9: return GAUSSIAN9X9[row][column];
    // A size without a table weighs 0 and so adds no outline alpha.
    default: return 0.0f;
    }
}

void CFontManager::BitmapToTexels(const TexelTarget& target, const CRectangle& source, const CRectangle& destination,
                                  uint32_t textColor, int effectType, uint32_t effectColor, int effectValue,
                                  bool background, uint32_t backgroundColor) const
{
    // The stride is in bytes and a texel takes two, so a row must hold at least width * 2 bytes.
    if (!target.bits || target.width <= 0 || target.height <= 0 || target.stride < target.width * 2)
        return;
    // Only the overhang on the right and at the bottom is taken off here; the part left of or
    // above the texture is skipped through firstColumn and firstRow.
    const int columns = source.GetWidth() - std::max(0, destination.right - target.width);
    const int rows = source.GetHeight() - std::max(0, destination.bottom - target.height);
    if (columns < 0 || rows < 0)
        return;
    const int rowLength = 1 << m_nRowShift;
    const int coverageRows = int(m_Coverage.size()) / rowLength;
    auto texelAt = [&](int x, int y) -> unsigned short& {
        return *reinterpret_cast<unsigned short*>(reinterpret_cast<unsigned char*>(target.bits) +
                                                  size_t(y) * size_t(target.stride) + size_t(x) * 2);
    };
    auto inside = [&](int x, int y) { return x >= 0 && x < target.width && y >= 0 && y < target.height; };
    // Every read and write is clipped: destinations left or above the texture, source rows
    // below the canvas and shadow offsets of either sign only lose what falls outside.
    auto coverageAt = [&](int i, int j) -> int {
        const int row = source.top + i;
        if (row < 0 || row >= coverageRows || j < 0 || j >= rowLength)
            return 0;
        // Only the low byte of a buffer entry is coverage.
        return int(m_Coverage[size_t(row) * size_t(rowLength) + size_t(j)] & 0xFF);
    };
    const Nibbles T = ColorNibbles(textColor);
    const Nibbles E = ColorNibbles(effectColor);
    const Nibbles B = ColorNibbles(backgroundColor);
    const unsigned short backgroundTexel = Texel(15, B);
    // The area clipped to the texture once, so the inner loop only visits.
    const int firstRow = std::max(0, -destination.top);
    // With destination.top at -3, rows start at 3 and the first one lands on texture row 0. The
    // end is capped by the texture height in the same way, so y stays inside the texture.
    const int endRow = std::min(rows, target.height - destination.top);
    const int firstColumn = std::max(0, -destination.left);
    const int endColumn = std::min(columns, target.width - destination.left);
    auto forArea = [&](auto&& visit) {
        for (int i = firstRow; i < endRow; ++i) {
            const int y = destination.top + i;
            for (int j = firstColumn; j < endColumn; ++j)
                visit(destination.left + j, y, coverageAt(i, j));
        }
    };

    if (effectType == EFFECT_NONE && !background) {
        // The common case, plain text: one coverage row and one texel row at a time,
        // faint coverage skipped before any arithmetic.
        for (int i = firstRow; i < endRow; ++i) {
            const int row = source.top + i;
            if (row < 0 || row >= coverageRows)
                continue;
            const uint32_t* coverage = m_Coverage.data() + size_t(row) * size_t(rowLength);
            unsigned short* texels = &texelAt(0, destination.top + i);
            // This loop reads the buffer without coverageAt, so it has to keep to the row length
            // itself.
            const int end = std::min(endColumn, rowLength);
            for (int j = std::max(firstColumn, 0); j < end; ++j) {
                // The texel is replaced, not blended, and coverage becomes its alpha: 255 gives
                // 15, while 128 is adjusted to 80 and gives 5.
                const int a = AdjustedCoverage(int(coverage[j] & 0xFF));
                if (a > 0)
                    texels[destination.left + j] = Texel(a / 16, T);
            }
        }
        return;
    }
    if (effectType == EFFECT_NONE) {
        forArea([&](int x, int y, int c) {
            const int a = AdjustedCoverage(c);
            if (background) {
                if (a > 0) {
                    // Text on a background is mixed into the background colour and stays at alpha
                    // 15, so the edges do not let the scene show through.
                    const float h = std::min(float(a) / 255.0f, 1.0f);
                    auto mix = [&](int textValue, int backNibble) {
                        return int(float(textValue) * h + float(backNibble * 16) * (1.0f - h)) / 16;
                    };
                    texelAt(x, y) = Texel(15, Nibbles{mix(Channel(textColor, 0), B.r), mix(Channel(textColor, 8), B.g),
                                                      mix(Channel(textColor, 16), B.b)});
                } else
                    texelAt(x, y) = backgroundTexel;
            } else if (a > 0)
                texelAt(x, y) = Texel(a / 16, T);
        });
        return;
    }
    if (effectType == EFFECT_SHADOW) {
        const int v = effectValue;
        // The shadow is judged for the whole destination, so it is drawn for all of the text or
        // for none. At texture width 256 and right edge 254, an offset of 1 passes and 2 does not.
        // The later inside test covers negative offsets.
        const bool shadowFits = destination.right + v < target.width && destination.bottom + v < target.height;
        forArea([&](int x, int y, int c) {
            if (background)
                texelAt(x, y) = backgroundTexel;
            if (c > 0) {
                if (shadowFits && inside(x + v, y + v))
                    texelAt(x + v, y + v) = Texel(c / 16, E);
                // BlendText reads the texel back, so the text mixes with what already lies there
                // instead of replacing it.
                texelAt(x, y) = BlendText(texelAt(x, y), textColor, c);
            }
        });
        return;
    }
    if (effectType == EFFECT_OUTLINE) {
        const int v = effectValue;
        if (v >= -1) {
            // The value picks the edge of a square around each covered pixel: -1 gives 1, 0 gives
            // 3, 1 gives 5, 2 gives 7, 3 gives 9 and more gives 11. A value below -1 skips the
            // outline, but the text is still drawn.
            const int size = v == -1 ? 1 : v <= 3 ? 3 + 2 * v : 11;
            const int half = size / 2;
            forArea([&](int x, int y, int c) {
                if (background)
                    texelAt(x, y) = backgroundTexel;
                if (c <= 0)
                    return;
                for (int r = 0; r < size; ++r)
                    for (int k = 0; k < size; ++k) {
                        const int tx = x + k - half;
                        const int ty = y + r - half;
                        if (!inside(tx, ty))
                            continue;
                        const float w = GetOutlineAlpha(size, k, r);
                        unsigned short& t = texelAt(tx, ty);
                        // Alpha adds up where the squares of neighbouring pixels overlap. A texel
                        // at alpha 3 with weight 0.5 and coverage 100 reaches 48 + 50 = 98, which
                        // is stored as 6.
                        const int spread = int(w * float(c));
                        const int alpha =
                            t != 0 ? std::min(255, ((t >> 12) & 15) * 16 + spread) : std::min(255, spread);
                        t = Texel(alpha / 16, E);
                    }
            });
        } else if (background)
            forArea([&](int x, int y, int) { texelAt(x, y) = backgroundTexel; });
        // The text needs its own pass after the outline is complete, because a later pixel's
        // square would otherwise paint the effect colour over text already drawn.
        forArea([&](int x, int y, int c) {
            if (c > 0)
                texelAt(x, y) = BlendText(texelAt(x, y), textColor, c);
        });
        return;
    }
    // An effect type that matches no branch draws the background alone, without text.
    if (background)
        forArea([&](int x, int y, int) { texelAt(x, y) = backgroundTexel; });
}

// Finds the cause by elimination, so the order of the tests matters: name, presence, permission,
// and what is left is a damaged file. The error_code form keeps the file test from throwing.
std::string FontFileFault(const std::string& fileName)
{
    std::string name = fileName;
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::string path = "font/" + name;
    std::error_code error;
    // The added slashes let one search find ".." at the start, middle or end, as in "../a" or
    // "a/..", while a name like "a..b" passes.
    if (name.empty() || name[0] == '/' || ("/" + name + "/").find("/../") != std::string::npos)
        return "font " + fileName + ": the name leaves the font folder";
    if (!std::filesystem::is_regular_file(path, error))
        return "font " + path + ": missing";
    if (!std::ifstream(path, std::ios::binary).is_open())
        return "font " + path + ": cannot be read (no permission)";
    return "font " + path + ": damaged, not a font that can be read";
}

// Registers a file from the font folder and returns its family names, which stay empty on failure.
// "system" names no file, so it returns false and RegisterFont handles it before calling here.
bool RegisterFreeTypeFont(ftfont::Library& library, const std::string& fileName, std::vector<std::string>& familyNames)
{
    familyNames.clear();
    if (fileName == "system")
        return false;
    std::string name = fileName;
    std::replace(name.begin(), name.end(), '\\', '/');
    // Departure [path-climb-refused]: a name from the font table never climbs out of the font
    // folder nor names a file elsewhere on the machine.
    const bool absolute = !name.empty() && (name[0] == '/' || (name.size() > 1 && name[1] == ':'));
    if (name.empty() || absolute || ("/" + name + "/").find("/../") != std::string::npos)
        return false;
    // Both spellings lead to the same folder under the working directory, and the first that
    // yields a family name wins.
    for (const std::string& path : {"./font/" + name, "font/" + name}) {
        std::vector<std::string> names = library.RegisterFontFile(path);
        if (!names.empty()) {
            familyNames = std::move(names);
            return true;
        }
    }
    return false;
}
} // namespace gui
