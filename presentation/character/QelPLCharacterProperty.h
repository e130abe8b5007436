// CQelPLCharacterProperty: a character property: one model of the character sets; the set's version and data folder are
// shared by the class.
#pragma once

#include <string>

#include "engine/types/RwBBox.h"
#include "engine/types/RwV3d.h"
#include "presentation/core/QelPLProperty.h"

class CQelPLCharacterProperty : public CQelPLProperty
{
public:
    static unsigned int m_strVer;
    static std::string m_strCharacterDataPath;

    // The box around the animated model (the character's size comes from it)
    // and the status-window camera's placement.
    RwBBox m_bboxAnim{};
    RwV3d m_vUICameraPos{0.0f, 1.0f, 0.5f};
    RwV3d m_vUICameraLookAt{0.0f, 1.0f, 0.0f};
    // Nearer than this the camera sees through the character; 0 lets the character derive one.
    float m_fAlphaDist = 0.0f;
};
