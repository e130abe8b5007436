// One GUI font at one size and attribute set, shared by reference count through the
// font manager; it draws into the manager's canvas and coverage buffer.
#pragma once

#include <cstdint>
#include <string>

#include "gui/core/CRectangle.h"
#include "port/basics/VyrWindowsTypes.h"
#include "port/font/Font.h"

namespace gui {
class CGuiFont
{
public:
    CGuiFont() = default;
    ~CGuiFont() = default;
    CGuiFont(const CGuiFont&) = delete;
    CGuiFont& operator=(const CGuiFont&) = delete;

    bool Load(const char* faceName, const std::string& key, int width, int height, uint32_t attributes);
    void Unload();
    bool IsValid() const { return m_Font.IsLoaded(); }

    std::string Getkey() const { return m_strKey; }
    std::string GetFontName() const { return m_strFontName; }
    int GetHeight() const { return m_nPixelHeight; }
    int GetInternal() const { return m_nInternalLeading; }
    int GetAverageCharWidth() const { return m_nAverageCharWidth; }
    int GetRefCount() const { return m_nRefCount; }
    // One more holder of a loaded font; released by Unload as the others.
    void AddRef() { ++m_nRefCount; }
    uint32_t GetAttributes() const { return m_nAttributes; }

    SIZE GetTextWSize(const wchar_t* text, int count) const;
    SIZE GetCharWidth(wchar_t character) const;
    SIZE GetBlankTextSize() const;

    CRectangle TextOutW(const wchar_t* text, int x, int y);
    CRectangle TextOutW(int count, const wchar_t* text, int x, int y);

    void SetFreeType(ftfont::Library* library, ftfont::Bitmap* canvas, uint32_t* coverage, int rowLength);

private:
    std::string m_strKey;
    std::string m_strFontName;
    int m_nHeight = 0;
    int m_nWidth = 0;
    uint32_t m_nAttributes = 0;
    int m_nAverageCharWidth = 0;
    int m_nPixelHeight = 0;
    int m_nInternalLeading = 0;
    int m_nRefCount = 0;
    ftfont::Library* m_pLibrary = nullptr;
    ftfont::Bitmap* m_pCanvas = nullptr;
    uint32_t* m_pCoverage = nullptr;
    int m_nRowLength = 0;
    // Measuring fills the glyph cache, which is no visible change.
    mutable ftfont::Font m_Font;
};
} // namespace gui
