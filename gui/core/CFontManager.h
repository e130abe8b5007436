// The font manager: the game's font table, shared GUI fonts by key, and the copy of
// drawn text from the shared coverage canvas into 4-4-4-4 GUI textures.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "gui/core/CGuiFont.h"
#include "gui/core/CRectangle.h"
#include "port/font/Bitmap.h"
#include "port/font/Library.h"

namespace gui {
class CTexture;

struct _stGUIFONTINFO {
    std::string strFileName;
    std::string strFontName;
};

class CFontManager
{
public:
    enum EEffect {
        EFFECT_NONE = 0,
        EFFECT_SHADOW = 1,
        EFFECT_OUTLINE = 2,
    };

    // The texels one copy writes: 16-bit, stride in bytes.
    struct TexelTarget {
        unsigned short* bits = nullptr;
        int width = 0;
        int height = 0;
        int stride = 0;
    };

    CFontManager();
    ~CFontManager();
    CFontManager(const CFontManager&) = delete;
    CFontManager& operator=(const CFontManager&) = delete;

    bool Initialize(const char* fontTableFile);
    bool ParseFontData(const char* fontTableFile);
    bool RegisterFont(const std::string& fileName, const std::string& faceName, const std::string& tableName);
    CGuiFont* CreateGuiFont(const std::string& tableName, int height, uint32_t attributes);
    CGuiFont* Find(const std::string& key);
    void DeleteGuiFont(CGuiFont* font);
    // The same font for one more holder, without the lookup: DeleteGuiFont releases it.
    CGuiFont* ShareGuiFont(CGuiFont* font);
    void Terminate();

    void BitmapToTexture(CTexture* texture, const CRectangle& rect, uint32_t textColor, int effectType,
                         uint32_t effectColor, int effectValue, bool background, uint32_t backgroundColor);
    void BitmapToTexture(CTexture* texture, const CRectangle& source, const CRectangle& destination, uint32_t textColor,
                         int effectType, uint32_t effectColor, int effectValue, bool background,
                         uint32_t backgroundColor);
    // The copy itself, on texels already locked.
    void BitmapToTexels(const TexelTarget& target, const CRectangle& source, const CRectangle& destination,
                        uint32_t textColor, int effectType, uint32_t effectColor, int effectValue, bool background,
                        uint32_t backgroundColor) const;

    static std::string MakeFontKey(const std::string& faceName, int width, int height, uint32_t attributes);

    const std::map<std::string, _stGUIFONTINFO>& GetFontTable() const { return m_FontTable; }
    const std::string& GetDefaultFontName() const { return m_strDefaultFont; }
    // Why the last Initialize failed, naming the file and the cause; empty after a good one.
    const std::string& GetLoadError() const { return m_strLoadError; }
    ftfont::Library& GetLibrary() { return m_Library; }
    ftfont::Bitmap& GetCanvas() { return m_Canvas; }
    const std::vector<uint32_t>& GetCoverage() const { return m_Coverage; }
    uint32_t* GetCoverageBuffer() { return m_Coverage.data(); }
    int GetCanvasWidth() const { return m_nCanvasWidth; }
    int GetCanvasHeight() const { return m_nCanvasHeight; }

private:
    static float GetOutlineAlpha(int size, int column, int row);

    int m_nCanvasWidth = 1024;
    int m_nCanvasHeight = 256;
    int m_nRowShift = 10;
    std::map<std::string, CGuiFont*> m_FontCache;
    std::map<std::string, _stGUIFONTINFO> m_FontTable;
    ftfont::Library m_Library;
    ftfont::Bitmap m_Canvas;
    std::vector<uint32_t> m_Coverage;
    std::string m_strDefaultFont;
    std::string m_strLoadError;
};

// Why a font file of the table could not be registered: missing, unreadable or damaged.
std::string FontFileFault(const std::string& fileName);
bool RegisterFreeTypeFont(ftfont::Library& library, const std::string& fileName, std::vector<std::string>& familyNames);

extern CFontManager g_FontMgr;
CFontManager* GetGuiFontManager();
} // namespace gui
