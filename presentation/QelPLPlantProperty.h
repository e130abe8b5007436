// CQelPLPlantProperty: the plant property: resource and texture folders, clip distance and plant sets.
#pragma once

#include <string>

#include "presentation/core/QelPLProperty.h"

class CQelPLPlantProperty : public CQelPLProperty
{
public:
    int Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    std::string m_strResourcePath;
    std::string m_strTexPath;
    float m_fClipDistance = 0.0f;
    int m_iSetCount = 0;
};
