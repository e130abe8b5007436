// CQelPLSoundFieldProp: the sound files a field's sound ids stand for, one
// kind each (music, environment, shared), read from its property file.
#pragma once

#include <map>
#include <string>

#include "presentation/core/QelPLProperty.h"

class CQelPLSoundFieldProp : public CQelPLProperty
{
public:
    // One <sound index="" name=""/>: a later index replaces an earlier one; either missing fails.
    int Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    // The file of an id, under the sound folder's "BGM\"; null when the id names none.
    const char* GetSoundName(int iId) const;
    const std::map<int, std::string>& GetSounds() const { return m_mapSound; }

private:
    std::map<int, std::string> m_mapSound;
};
