// CQelPLSoundFieldProp: a sound-field property: the sounds of one kind of field sound.
#pragma once

#include <string>

#include "presentation/core/QelPLProperty.h"

class CQelPLSoundFieldProp : public CQelPLProperty
{
public:
    int Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    int m_iSoundCount = 0;
};
