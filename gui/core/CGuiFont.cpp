// GUI fonts: measuring and drawing through the text layer at 96 dpi.
#include "gui/core/CGuiFont.h"

#include <algorithm>
#include <cwchar>

namespace gui {
// Loads a face once and counts its holders: while the count is above zero, Load ignores its
// arguments and only raises the count, and the last Unload releases the face. SetFreeType has to
// supply the library before the first Load and the canvas before any drawing. Measuring needs just
// a loaded font and gives a zero size without one. Drawing goes into the canvas, and the touched
// pixels are then copied to the coverage buffer if there is one.
bool CGuiFont::Load(const char* faceName, const std::string& key, int width, int height, uint32_t attributes)
{
    if (m_nRefCount == 0) {
        if (!faceName || height < 1 || !m_pLibrary)
            return false;
        if (!m_Font.Load(m_pLibrary, faceName, width, height, attributes, 96, 96))
            return false;
        m_strKey = key;
        m_nHeight = height;
        m_nWidth = width;
        m_nAttributes = attributes;
        m_nAverageCharWidth = m_Font.GetAverageCharWidth();
        m_nPixelHeight = m_Font.GetHeight();
        m_nInternalLeading = 0;
        m_strFontName = faceName;
    }
    ++m_nRefCount;
    return true;
}

void CGuiFont::Unload()
{
    const int count = m_nRefCount;
    // The count stops at zero. A negative count would make the next Load skip opening the face,
    // since it does so only at exactly zero.
    m_nRefCount = std::max(0, m_nRefCount - 1);
    if (count <= 1 && m_Font.IsLoaded())
        m_Font.Unload();
}

SIZE CGuiFont::GetTextWSize(const wchar_t* text, int count) const
{
    if (!m_Font.IsLoaded())
        return SIZE{0, 0};
    const ftfont::Size size = m_Font.GetTextWSize(text, count);
    return SIZE{size.first, size.second};
}

SIZE CGuiFont::GetCharWidth(wchar_t character) const
{
    if (!m_Font.IsLoaded())
        return SIZE{0, 0};
    return SIZE{m_Font.GetAdvance(char32_t(character)), m_Font.GetHeight()};
}

SIZE CGuiFont::GetBlankTextSize() const
{
    if (!m_Font.IsLoaded())
        return SIZE{0, 0};
    const ftfont::Size size = m_Font.GetTextSize(" ", 1);
    return SIZE{size.first, size.second};
}

CRectangle CGuiFont::TextOutW(const wchar_t* text, int x, int y)
{
    if (!text)
        return CRectangle(x, y, x, y);
    return TextOutW(int(std::wcslen(text)), text, x, y);
}

CRectangle CGuiFont::TextOutW(int count, const wchar_t* text, int x, int y)
{
    if (count < 0 || !text || !m_Font.IsLoaded() || !m_pCanvas)
        return CRectangle(x, y, x, y);
    const ftfont::Rect drawn = m_Font.TextOutW(*m_pCanvas, text, count, x, y);
    if (m_pCoverage && m_nRowLength > 0) {
        // The drawn rectangle can reach past the canvas, so it is cut to the canvas and to the
        // coverage row length. Left -3 and right 20 on a canvas 16 wide with rows of 32 copies
        // columns 0 to 15.
        const int rowBegin = std::max(drawn.top, 0);
        const int rowEnd = std::min(drawn.bottom, m_pCanvas->height);
        const int colBegin = std::max(drawn.left, 0);
        const int colEnd = std::min({drawn.right, m_pCanvas->width, m_nRowLength});
        for (int r = rowBegin; r < rowEnd; ++r) {
            const uint8_t* source = m_pCanvas->pixels.data() + size_t(r) * size_t(m_pCanvas->width);
            // Canvas and coverage rows can differ in length, so each has its own stride.
            uint32_t* target = m_pCoverage + size_t(r) * size_t(m_nRowLength);
            for (int c = colBegin; c < colEnd; ++c)
                target[c] = source[c];
        }
    }
    return CRectangle(drawn.left, drawn.top, drawn.right, drawn.bottom);
}

void CGuiFont::SetFreeType(ftfont::Library* library, ftfont::Bitmap* canvas, uint32_t* coverage, int rowLength)
{
    m_pLibrary = library;
    m_pCanvas = canvas;
    m_pCoverage = coverage;
    m_nRowLength = rowLength;
}
} // namespace gui
