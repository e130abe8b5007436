// CQelPLItemProperty: the description of one item model: its mesh, how it is
// worn (skinned or on a bone, and in which slot), its linked effects, its
// weapon trail, its animations and the bones and effects of its upgrade
// glow. The set's version and script folder are shared by the class.
#pragma once

#include <string>
#include <vector>

#include "engine/types/RwV3d.h"
#include "presentation/core/QelPLProperty.h"
#include "presentation/core/QelTypeAnimData.h"
#include "presentation/core/QelTypeAnimTable.h"

// The bones and effect names of the upgrade glow, as the item record stores them.
struct SUpgradeEffectProperty {
    char szBone1[32] = {};
    RwV3d vOffset1{0.0f, 0.0f, 0.0f};
    char szBone2[32] = {};
    RwV3d vOffset2{0.0f, 0.0f, 0.0f};
    char szEffectName[16][32] = {};
};
static_assert(sizeof(SUpgradeEffectProperty) == 600);

class CQelPLItemProperty : public CQelPLProperty
{
public:
    static unsigned int m_strVer;
    static std::string m_strItemDataPath;

    CQelPLItemProperty() { m_vecLinkEffect.reserve(10); }
    CQelPLItemProperty(const CQelPLItemProperty&) = delete;
    CQelPLItemProperty& operator=(const CQelPLItemProperty&) = delete;
    ~CQelPLItemProperty() override;

    // Fills the property from the item script the node names (attribute
    // "NAME", under m_strItemDataPath); 0 when it cannot be read.
    int Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    int Save(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    void SaveSerialize(CQelSerializer& serializer) override;
    // False when the record is cut short.
    bool LoadSerialize(CQelSerializer& serializer) override;

    std::vector<SEventLinkEffect*> m_vecLinkEffect;
    SEventTrace m_eventTrace;
    std::string m_strMeshPath;
    std::string m_strMeshFileName;
    // 0 skinned on the wearer's skeleton; otherwise hung on a bone.
    int m_eResType = 0;
    // The equipment slot that decides how the item is worn.
    int m_eSlotType = 0;
    CQelTypeAnimTable m_TypeAnimTable;
    RwV3d m_vAttachOffset{0.0f, 0.0f, 0.0f};
    int m_bTraceEnable = 0;
    SUpgradeEffectProperty m_UpgradeEffect;
};
