// CQelPLWaterProp: the water property: its version, texture path and water elements.
#include "presentation/QelPLWaterProp.h"

// The element's own layout is read by the environment layer; here it is counted.
int CQelPLWaterProp::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    if (pDoc == nullptr || pNode == nullptr)
        return 0;
    ++m_iElementCount;
    return 1;
}
