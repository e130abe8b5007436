// CQelPLObjectProperty: a placed-object property: one model of the object sets; the set's version and data folder are
// shared by the class.
#pragma once

#include <string>

#include "presentation/core/QelPLProperty.h"

class CQelPLObjectProperty : public CQelPLProperty
{
public:
    static unsigned int m_strVer;
    static std::string m_strMeshPath;

    // Non-zero: the sector PVS shows and hides objects of this property.
    int m_bPVSCulling = 0;
    // 1 marks an event object.
    int m_iEventObject = 0;
};
