// CQelResourceEffect: an effect of the effect files, by name. The data after the name belongs to the effect layer.
#pragma once

#include <cstdio>

#include "presentation/core/QelPLProperty.h"

class CQelResourceEffect : public CQelPLProperty
{
public:
    explicit CQelResourceEffect(const char* pName) { m_strName = pName ? pName : ""; }
    // Reads the data that follows the name in an open effect file.
    bool Load(FILE* pFile);

    static unsigned int m_nVersion;
};
