// CQelPLPlantProperty: the plant property: resource and texture folders, clip distance and plant sets.
#include "presentation/QelPLPlantProperty.h"

// The element's own layout is read by the environment layer; here it is counted.
int CQelPLPlantProperty::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    if (pDoc == nullptr || pNode == nullptr)
        return 0;
    ++m_iSetCount;
    return 1;
}
