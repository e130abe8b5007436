// CQelPLPalette: the colour palettes of uniforms and emblems. The client shell
// creates it at start-up; the presentation layer's end deletes it.
#pragma once

enum ePaletteType : unsigned int {
    PALETTETYPE_EMBLEM = 0,
    PALETTETYPE_DOGI = 1,
};

class CQelPLPalette
{
public:
    // A colour has red in the lowest byte, then green, then blue; 255 reads as white.
    unsigned int GetColor(ePaletteType eType, unsigned int uiIndex) const;
    // The first index whose colour equals all 32 bits; 255 for none.
    unsigned char GetIndex(ePaletteType eType, const unsigned int* pColor) const;

    static CQelPLPalette* GetInstance() { return m_pInstance; }
    static void CreateInstance();
    static void DestoryInstance();

    virtual ~CQelPLPalette() = default;

private:
    static CQelPLPalette* m_pInstance;
};
