// CQelPLCharacterProperty: a character property: one model of the character sets; the set's version and data folder are
// shared by the class.
#pragma once

#include <string>

#include "engine/types/RwBBox.h"
#include "presentation/QelPLProperty.h"

class CQelPLCharacterProperty : public CQelPLProperty
{
public:
    static unsigned int m_strVer;
    static std::string m_strCharacterDataPath;

    // Box around the animated model (upper corner, then lower).
    RwBBox m_bboxAnim{};
    // Nearer than this the camera sees through the character; 0 lets the character derive one.
    float m_fAlphaDist = 0.0f;
};
