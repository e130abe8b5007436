// CQelPLWeatherProperty: a weather property of one weather level.
#include "presentation/QelPLWeatherProperty.h"

// The element's own layout is read by the environment layer; here it is counted.
int CQelPLWeatherProperty::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    if (pDoc == nullptr || pNode == nullptr)
        return 0;
    ++m_iWeatherCount;
    return 1;
}
