// CQelPLWeatherProperty: a weather property of one weather level.
#pragma once

#include <string>

#include "presentation/core/QelPLProperty.h"

class CQelPLWeatherProperty : public CQelPLProperty
{
public:
    int Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    std::string m_strSoundPath;
    std::string m_strTexPath;
    int m_iWeatherCount = 0;
};
