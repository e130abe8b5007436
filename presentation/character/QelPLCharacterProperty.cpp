// CQelPLCharacterProperty: the class-wide header of its serialized set.
#include "presentation/character/QelPLCharacterProperty.h"

unsigned int CQelPLCharacterProperty::m_strVer = 0;
std::string CQelPLCharacterProperty::m_strCharacterDataPath;
