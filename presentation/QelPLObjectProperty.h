// CQelPLObjectProperty: a placed-object property: one model of the object sets; the set's version and data folder are
// shared by the class.
#pragma once

#include <string>

#include "presentation/QelPLProperty.h"

class CQelPLObjectProperty : public CQelPLProperty
{
public:
    static unsigned int m_strVer;
    static std::string m_strMeshPath;
};
