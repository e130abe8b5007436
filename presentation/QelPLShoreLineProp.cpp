// CQelPLShoreLineProp: the shore-line property: the containers of its UV and sequence animations.
#include "presentation/QelPLShoreLineProp.h"

int CQelPLShoreLineProp::LoadUVSingleShoreLineContainer(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    return pDoc && pNode ? (++m_iContainerCount, 1) : 0;
}

int CQelPLShoreLineProp::LoadUVDualShoreLineContainer(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    return pDoc && pNode ? (++m_iContainerCount, 1) : 0;
}

int CQelPLShoreLineProp::LoadSequenceShoreLineContainer(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    return pDoc && pNode ? (++m_iContainerCount, 1) : 0;
}
