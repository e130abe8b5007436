// CQelPLPlantProperty: the plant sets the terrain's tiles name, with the
// folders of their models and textures and the distance plants are drawn to.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "presentation/core/QelPLProperty.h"

// One plant set: how many plants a tile gets, how tall, whether they lean with the slope, which models.
struct sPLANT_PROP {
    std::string strName;
    int iNumMin = 0;
    int iNumMax = 0;
    float fScaleMin = 1.0f;
    float fScaleMax = 1.0f;
    int bRotationTerrain = 0;
    std::vector<std::string> vecResourceName;
};

class CQelPLPlantProperty : public CQelPLProperty
{
public:
    // One set_element; a later index replaces an earlier one.
    int Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    const sPLANT_PROP* FindSet(int iIndex) const;

    std::map<int, sPLANT_PROP> m_mapPlantProp;
    std::string m_strResourcePath;
    std::string m_strTexPath;
    float m_fClipDistance = 100.0f;
};
