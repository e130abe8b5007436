// CQelPLShoreLineProp: the shore-line property: the containers of its UV and sequence animations.
#pragma once

#include <string>

#include "presentation/core/QelPLProperty.h"

class CQelPLShoreLineProp : public CQelPLProperty
{
public:
    int LoadUVSingleShoreLineContainer(CQelXMLDoc* pDoc, IXMLDOMNode* pNode);
    int LoadUVDualShoreLineContainer(CQelXMLDoc* pDoc, IXMLDOMNode* pNode);
    int LoadSequenceShoreLineContainer(CQelXMLDoc* pDoc, IXMLDOMNode* pNode);
    void Update(float fElapsed) { (void)fElapsed; }
    int m_iContainerCount = 0;
};
