// Face registration and style matching over FreeType.
#include "port/font/Library.h"

#include <algorithm>
#include <cstdlib>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_TABLES_H

#include "port/font/Font.h"

namespace ftfont {
namespace {
// Turns font files into a searchable list of faces and owns the FreeType instance behind them.
// RegisterFontFile opens each face briefly, records its lower-case family names, slant and weight,
// and closes it again; FindFace later picks the nearest match from those records. The file path
// and face index are kept so that a face can be opened again at a size. Loaded fonts are tracked
// by raw pointer so that the destructor can unload them before FreeType goes.
void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80)
        out.push_back(char(cp));
    else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

std::string Utf16BeToUtf8(const FT_Byte* bytes, FT_UInt length)
{
    std::string out;
    FT_UInt i = 0;
    // Needs two bytes for each unit, so an odd byte at the end is ignored.
    while (i + 1 < length) {
        uint32_t unit = (uint32_t(bytes[i]) << 8) | bytes[i + 1];
        i += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length) {
            const uint32_t low = (uint32_t(bytes[i]) << 8) | bytes[i + 1];
            i += 2;
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, unit);
    }
    return out;
}

// FreeType marks an absent OS/2 table with version 0xFFFF, so a non-null pointer alone is not
// enough.
bool HasOs2Table(const TT_OS2* os2)
{
    return os2 && os2->version != 0xFFFF;
}

void AddNameOnce(std::vector<std::string>& names, const std::string& name)
{
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}
} // namespace

// Changes A to Z only and ignores the locale. Bytes of 0x80 and above pass through, so multi-byte
// UTF-8 names stay intact.
std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

Library::Library()
{
    FT_Library handle = nullptr;
    // On failure m_Handle stays null, and RegisterFontFile then returns an empty list.
    if (FT_Init_FreeType(&handle) == 0) {
        m_Handle = handle;
        FT_Property_Set(handle, "truetype", "interpreter-version", &m_InterpreterVersion);
    }
}

Library::~Library()
{
    // The loop ends only when Unload takes the font off this list through RemoveLiveFont. It must
    // come before FT_Done_FreeType, which frees the remaining faces itself and would leave
    // SizedFace closing a dead one.
    while (!m_LiveFonts.empty())
        m_LiveFonts.back()->Unload();
    m_Faces.clear();
    if (m_Handle)
        FT_Done_FreeType(m_Handle);
}

std::vector<std::string> Library::RegisterFontFile(const std::string& path)
{
    std::vector<std::string> result;
    if (!m_Handle)
        return result;
    FT_Face probe = nullptr;
    // Index -1 opens the file just to read how many faces it holds, as in a collection.
    if (FT_New_Face(m_Handle, path.c_str(), -1, &probe) != 0)
        return result;
    const FT_Long count = probe->num_faces;
    FT_Done_Face(probe);
    for (FT_Long index = 0; index < count; ++index) {
        FT_Face face = nullptr;
        // A face that fails to open is skipped, and the others in the file are still registered.
        if (FT_New_Face(m_Handle, path.c_str(), index, &face) != 0)
            continue;
        auto ref = std::make_unique<FaceRef>();
        ref->path = path;
        ref->index = index;
        if (face->family_name)
            AddNameOnce(ref->names, LowerAscii(face->family_name));
        const FT_UInt nameCount = FT_Get_Sfnt_Name_Count(face);
        for (FT_UInt n = 0; n < nameCount; ++n) {
            FT_SfntName entry;
            if (FT_Get_Sfnt_Name(face, n, &entry) != 0)
                continue;
            // Platform 3 is Microsoft, whose names are UTF-16 big-endian, and name 1 is the
            // family. A font can carry it in several languages, and each spelling becomes
            // searchable.
            if (entry.platform_id == 3 && entry.name_id == 1)
                AddNameOnce(ref->names, LowerAscii(Utf16BeToUtf8(entry.string, entry.string_len)));
        }
        // The table belongs to the face, so it is read before FT_Done_Face.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        ref->bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
        ref->italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
        ref->weight = HasOs2Table(os2) ? os2->usWeightClass : (ref->bold ? 700 : 400);
        // Copies the names out before ref is moved away. Two faces of one family put the same name
        // in the result twice.
        result.insert(result.end(), ref->names.begin(), ref->names.end());
        m_Faces.push_back(std::move(ref));
        FT_Done_Face(face);
    }
    return result;
}

const Library::FaceRef* Library::FindFace(const std::string& name, bool bold, bool italic) const
{
    const std::string wanted = LowerAscii(name);
    const FaceRef* best = nullptr;
    int bestScore = 1 << 30;
    for (const auto& face : m_Faces) {
        if (std::find(face->names.begin(), face->names.end(), wanted) == face->names.end())
            continue;
        // The lowest score wins. For regular italic, an italic face of weight 900 scores 500 while
        // an upright one of weight 400 scores 10000, so slant counts before weight.
        int score = std::abs(face->weight - (bold ? 700 : 400));
        if (face->italic != italic)
            score += 10000;
        // The strict comparison lets the face registered first win a tie.
        if (score < bestScore) {
            bestScore = score;
            best = face.get();
        }
    }
    // Null when no face has the name. The pointer stays valid as more files are registered, since
    // each FaceRef has its own allocation.
    return best;
}

// The list does not own the fonts, and adding one twice has no effect.
void Library::AddLiveFont(Font* font)
{
    if (std::find(m_LiveFonts.begin(), m_LiveFonts.end(), font) == m_LiveFonts.end())
        m_LiveFonts.push_back(font);
}

void Library::RemoveLiveFont(Font* font)
{
    m_LiveFonts.erase(std::remove(m_LiveFonts.begin(), m_LiveFonts.end(), font), m_LiveFonts.end());
}
} // namespace ftfont
