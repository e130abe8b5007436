// CQelPLObjectProperty: the class-wide header of its serialized set.
#include "presentation/QelPLObjectProperty.h"

unsigned int CQelPLObjectProperty::m_strVer = 0;
std::string CQelPLObjectProperty::m_strMeshPath;
