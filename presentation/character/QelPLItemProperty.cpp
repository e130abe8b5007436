// CQelPLItemProperty: the class-wide header of its serialized set.
#include "presentation/character/QelPLItemProperty.h"

unsigned int CQelPLItemProperty::m_strVer = 0;
std::string CQelPLItemProperty::m_strItemDataPath;
