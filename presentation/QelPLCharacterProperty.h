// CQelPLCharacterProperty: a character property: one model of the character sets; the set's version and data folder are
// shared by the class.
#pragma once

#include <string>

#include "presentation/QelPLProperty.h"

class CQelPLCharacterProperty : public CQelPLProperty
{
public:
    static unsigned int m_strVer;
    static std::string m_strCharacterDataPath;
};
