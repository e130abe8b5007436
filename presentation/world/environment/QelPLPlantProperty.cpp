// CQelPLPlantProperty: values convert as the C library does, so "3.5" plants is 3.
#include "presentation/world/environment/QelPLPlantProperty.h"

#include <cstdlib>

#include "shared/xml/IXMLDOMNode.h"
#include "shared/xml/IXMLDOMNodeList.h"
#include "shared/xml/QelXMLDoc.h"

// The seven attributes are all required. The set is filled in a local and stored only at the end,
// so a node that fails leaves the map as it was.
int CQelPLPlantProperty::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    if (pDoc == nullptr || pNode == nullptr)
        return 0;
    char value[512] = {};
    // All reads share one buffer, so each value is copied into its own string before the next read
    // overwrites it.
    auto text = [&](IXMLDOMNode* pFrom, const char* pName, std::string& out) {
        if (!pDoc->GetTextWithAttributeName(pFrom, pName, value, sizeof value))
            return false;
        out = value;
        return true;
    };
    std::string index, name, numMin, numMax, scaleMin, scaleMax, rotation;
    if (!text(pNode, "index", index) || !text(pNode, "name", name) || !text(pNode, "nummin", numMin) ||
        !text(pNode, "nummax", numMax) || !text(pNode, "scalemin", scaleMin) || !text(pNode, "scalemax", scaleMax) ||
        !text(pNode, "rotationterrain", rotation))
        return 0;
    sPLANT_PROP set;
    set.strName = name;
    set.iNumMin = std::atoi(numMin.c_str());
    set.iNumMax = std::atoi(numMax.c_str());
    set.fScaleMin = static_cast<float>(std::atof(scaleMin.c_str()));
    set.fScaleMax = static_cast<float>(std::atof(scaleMax.c_str()));
    set.bRotationTerrain = std::atoi(rotation.c_str());
    IXMLDOMNodeList* pModels = nullptr;
    // A model element without a name rejects the whole set, not just that model.
    if (pNode->selectNodes(L"set_res_element", &pModels) >= 0 && !VyrXmlForEachNode(pModels, [&](IXMLDOMNode* pModel) {
            std::string model;
            if (!text(pModel, "name", model))
                return false;
            set.vecResourceName.push_back(model);
            return true;
        }))
        return 0;
    m_mapPlantProp[std::atoi(index.c_str())] = std::move(set);
    return 1;
}

// Returns null for an unknown index. The pointer refers to the map's own entry: loading other sets
// leaves it valid, while loading the same index again changes the set behind it.
const sPLANT_PROP* CQelPLPlantProperty::FindSet(int iIndex) const
{
    const auto it = m_mapPlantProp.find(iIndex);
    return it != m_mapPlantProp.end() ? &it->second : nullptr;
}
