// CQelPLSoundFieldProp: a sound-field property: the sounds of one kind of field sound.
#include "presentation/QelPLSoundFieldProp.h"

// The element's own layout is read by the environment layer; here it is counted.
int CQelPLSoundFieldProp::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    if (pDoc == nullptr || pNode == nullptr)
        return 0;
    ++m_iSoundCount;
    return 1;
}
