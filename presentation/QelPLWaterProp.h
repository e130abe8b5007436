// CQelPLWaterProp: the water property: its version, texture path and water elements.
#pragma once

#include <string>

#include "presentation/QelPLProperty.h"

class CQelPLWaterProp : public CQelPLProperty
{
public:
    int Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    float m_fVersion = 0.0f;
    char m_chTexPath[512] = {};
    int m_iElementCount = 0;
};
