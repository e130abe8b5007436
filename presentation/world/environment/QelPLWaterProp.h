// CQelPLWaterProp: the water property: its version, texture path and water types.
#pragma once

#include <string>
#include <vector>

#include "presentation/core/QelPLProperty.h"

// One water type: its textures are "<name><frame>" in the folder "<texture path><name>\".
struct sWATER_PROP {
    std::string strName;
    float fFPS = 0.0f;
    int iFrameCount = 0;
    int bSpecular = 0;
};

class CQelPLWaterProp : public CQelPLProperty
{
public:
    // More frames than any animation has: a count past it is refused, not allocated.
    // Departure [frame-count-bounded]: such a water type is dropped instead of asking for its frames.
    static constexpr int kMaxFrames = 1024;

    // One water type element; 0 when an attribute is missing, too long or its frame count out of range.
    int Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    float m_fVersion = 0.0f;
    char m_chTexPath[512] = {};
    // A type's index is its place in the list.
    std::vector<sWATER_PROP> m_vecWaterProp;
};
