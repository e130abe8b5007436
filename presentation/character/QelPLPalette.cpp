// The palette singleton.
#include "presentation/character/QelPLPalette.h"

#include "core/RwsDebugStream.h"

// Translates between palette indices and packed colours through one fixed table of 32 entries,
// which both palette types share. GetColor and GetIndex check the type first and fall back to
// white and to 255 when there is no answer. The single instance is null until CreateInstance runs
// and again after DestoryInstance.
CQelPLPalette* CQelPLPalette::m_pInstance = nullptr;

namespace {
constexpr unsigned int kWhite = 0xFFFFFF;

constexpr unsigned int Rgb(unsigned int r, unsigned int g, unsigned int b)
{
    // Rgb(255, 102, 0) gives 0x000066FF; the top byte is always zero for components up to 255.
    return r | (g << 8) | (b << 16);
}

// An index is a position in this table, so reordering entries changes the colour that an index
// kept elsewhere stands for.
constexpr unsigned int kColors[32] = {
    Rgb(158, 11, 15),   Rgb(238, 28, 36),  Rgb(255, 70, 70), Rgb(255, 102, 0),   Rgb(255, 186, 0),   Rgb(255, 245, 118),
    Rgb(159, 220, 71),  Rgb(88, 255, 152), Rgb(75, 134, 9),  Rgb(0, 108, 33),    Rgb(60, 186, 146),  Rgb(0, 115, 106),
    Rgb(1, 255, 255),   Rgb(0, 174, 239),  Rgb(0, 84, 165),  Rgb(0, 0, 190),     Rgb(133, 95, 168),  Rgb(145, 39, 143),
    Rgb(143, 35, 244),  Rgb(237, 0, 140),  Rgb(158, 0, 92),  Rgb(48, 0, 74),     Rgb(149, 149, 149), Rgb(85, 85, 85),
    Rgb(140, 98, 58),   Rgb(96, 56, 17),   Rgb(172, 66, 0),  Rgb(255, 146, 187), Rgb(128, 89, 113),  Rgb(58, 66, 52),
    Rgb(255, 255, 255), Rgb(0, 0, 0),
};
} // namespace

unsigned int CQelPLPalette::GetColor(ePaletteType eType, unsigned int uiIndex) const
{
    if (eType > PALETTETYPE_DOGI) {
        RWS_ASSERT(false, "CQelPLPalette::GetColor, Invalid palette type : " << static_cast<unsigned int>(eType));
        return kWhite;
    }
    // Tested before the range check, so the "none" value from GetIndex reads as white without
    // being reported.
    if (uiIndex == 255)
        return kWhite;
    if (uiIndex >= 32) {
        RWS_ASSERT(false, "CQelPLPalette::GetColor, PALETTETYPE_EMBLEM, too big color index : " << uiIndex);
        return kWhite;
    }
    return kColors[uiIndex];
}

unsigned char CQelPLPalette::GetIndex(ePaletteType eType, const unsigned int* pColor) const
{
    if (eType > PALETTETYPE_DOGI) {
        RWS_ASSERT(false, "CQelPLPalette::GetColor, Invalid palette type : " << static_cast<unsigned int>(eType));
        return 255;
    }
    if (pColor == nullptr)
        return 255;
    // Table entries have a zero top byte, so 0x00FFFFFF finds index 30 while 0xFFFFFFFF finds
    // nothing.
    for (unsigned char i = 0; i < 32; ++i)
        if (kColors[i] == *pColor)
            return i;
    return 255;
}

void CQelPLPalette::CreateInstance()
{
    // Departure [palette-made-once]: a second creation is reported and keeps the palette there is, rather
    // than leaking it under a new one.
    if (m_pInstance != nullptr) {
        RWS_ASSERT(false, "CQelPLPalette::CreateInstance, Already created instance");
        return;
    }
    m_pInstance = new CQelPLPalette;
}

void CQelPLPalette::DestoryInstance()
{
    delete m_pInstance;
    // Reset so that GetInstance returns null again and CreateInstance can make a new palette.
    m_pInstance = nullptr;
}
