/*
 * Sends the whole skin in one event on entry and finishes at once, so it holds no state beyond the
 * values it was built with.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLDefaultSkin.h"

#include <utility>

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLDefaultSkin::CVyrTLDefaultSkin(std::string name, RwRGBA backColor, RwRGBA color, std::int32_t size,
                                     std::uint32_t align, RwV2d font, RwV2d layer, RwV2d ok, RwV2d image)
{
    m_strName = std::move(name);
    m_rgbBack = backColor;
    m_rgbFont = color;
    m_nFontSize = size;
    m_uiAlign = align;
    m_vFont = font;
    m_vLayer = layer;
    m_vOk = ok;
    m_vImage = image;
}

void CVyrTLDefaultSkin::Enter()
{
    // The name goes out as a pointer into m_strName, good only while this step lives and the
    // string is unchanged.
    CQelSLEventGenerator::TLDefaultSkin(m_strName.c_str(), m_rgbBack, m_rgbFont, m_nFontSize, m_uiAlign, m_vFont,
                                        m_vLayer, m_vOk, m_vImage);
    m_bFinish = true;
}
