// CQelPLWaterProp: the water types of the water property, one element each.
#include "presentation/world/environment/QelPLWaterProp.h"

#include <cstdlib>
#include <utility>

#include "shared/xml/QelXMLDoc.h"

// Turns one element's four text attributes into a water type and appends it last, after every
// check has passed, so a refused element takes no index and leaves the list as it was.
int CQelPLWaterProp::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    if (pDoc == nullptr || pNode == nullptr)
        return 0;
    char chName[32] = {}, chFPS[32] = {}, chFrame[32] = {}, chSpecular[32] = {};
    if (!pDoc->GetTextWithAttributeName(pNode, "name", chName, sizeof chName) ||
        !pDoc->GetTextWithAttributeName(pNode, "fps", chFPS, sizeof chFPS) ||
        !pDoc->GetTextWithAttributeName(pNode, "frame", chFrame, sizeof chFrame) ||
        !pDoc->GetTextWithAttributeName(pNode, "specular", chSpecular, sizeof chSpecular))
        return 0;
    sWATER_PROP water;
    water.strName = chName;
    water.fFPS = static_cast<float>(std::atof(chFPS));
    const long frames = std::strtol(chFrame, nullptr, 10);
    // Text without digits reads as 0 and passes, giving a type with no frames; 1024 passes too,
    // and 1025 is refused.
    if (frames < 0 || frames > kMaxFrames)
        return 0;
    water.iFrameCount = static_cast<int>(frames);
    water.bSpecular = std::atoi(chSpecular) != 0 ? 1 : 0;
    m_vecWaterProp.push_back(std::move(water));
    return 1;
}
