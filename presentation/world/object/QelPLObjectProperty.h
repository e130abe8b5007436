// CQelPLObjectProperty: one kind of placed object: its model, collision model,
// base and UV animations, view distance, bounds, shadow and path switches,
// object type, sound, link effects and keyed trigger animations. Release data
// reads it from the object property set, development data from its
// OBJECT_SCRIPT. The class's folders are the last set read; each kind keeps
// the folders it was read with, so a later script does not move its files.
#pragma once

#include <string>
#include <vector>

#include "engine/types/RwBBox.h"
#include "presentation/core/QelPLProperty.h"
#include "presentation/core/QelTypeAnimData.h"
#include "presentation/core/QelTypeAnimTable.h"

class CQelPLObjectProperty : public CQelPLProperty
{
public:
    static std::string m_strObjectDataPath;
    static std::string m_strMeshPath;
    static std::string m_strTexPath;
    static std::string m_strAniPath;
    static unsigned int m_strVer;

    // Bit 8 of the flag: cull atomic by atomic while no trigger animation plays.
    static constexpr unsigned int kFlagCullAllAtomic = 8;

    CQelPLObjectProperty() = default;
    CQelPLObjectProperty(const CQelPLObjectProperty&) = delete;
    CQelPLObjectProperty& operator=(const CQelPLObjectProperty&) = delete;
    ~CQelPLObjectProperty() override;

    // The object script the list node names (attribute NAME) under m_strObjectDataPath; false when it cannot be read.
    int Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    int Save(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    int LoadScript(const char* pPath);
    int SaveScript(const std::string& strPath);
    void SaveSerialize(CQelSerializer& serializer) override;
    // False when the record is cut short.
    bool LoadSerialize(CQelSerializer& serializer) override;

    const std::string& GetMeshFileName() const { return m_strMeshFileName; }
    // The box of the model in its own space; all zero until the first object of the kind measures it.
    RwBBox* GetBBox() const { return &m_bbox; }
    void ClearLinkEffects();

    std::string m_strMeshFileName;
    // The folders this kind was read with: the set's mesh folder, or its own script's header.
    std::string m_strOwnMeshPath = m_strMeshPath;
    std::string m_strOwnTexPath = m_strTexPath;
    std::string m_strOwnAniPath = m_strAniPath;
    std::string m_strUVAnimFileName;
    std::string m_strAnimFileName;
    std::string m_strCollisionMeshName;
    std::vector<SEventLinkEffect*> m_vecLinkEffect;
    // Measured once from the model by the first object that needs it.
    mutable RwBBox m_bbox{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    int m_bEnablePathCollision = 0;
    int m_bEnableShadow = 1;
    float m_fUVAnimSpeed = 1.0f;
    float m_fCullingDistance = 300.0f;
    int m_bApplyPVS = 1;
    // The trigger animations; mutable because the instance tables mark their records loaded.
    mutable CQelTypeAnimTable m_TypeAnimTable;
    // 1 marks an event object, whose world record carries a name text id.
    int m_eObjectType = 0;
    SEventSound m_SoundProp;
};
