// CQelPLCharacterProperty: the shared description of one character model:
// its folders and mesh, animations with their events, linked effects, bone
// and base scaling, the animated box, the status-window camera and the walk
// and run speeds. The set's version and script folder are shared by the class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/types/RwBBox.h"
#include "engine/types/RwV3d.h"
#include "presentation/core/QelPLProperty.h"
#include "presentation/core/QelTypeAnimTable.h"

constexpr int kMaxBoneScale = 90;

struct STypeBoneEntry {
    float fLength = 1.0f;
    float fWidth = 1.0f;
    std::uint32_t uiCarried[3] = {0, 0, 0};
};
static_assert(sizeof(STypeBoneEntry) == 20);

struct STypeBoneData {
    std::int32_t bBoneScale = 0;
    RwV3d vPosOffset{0.0f, 0.0f, 0.0f};
    std::int32_t nBoneCount = 0;
    STypeBoneEntry BoneScale[kMaxBoneScale];
    std::int32_t bBaseScale = 0;
    RwV3d vBaseScale{1.0f, 1.0f, 1.0f};
};

class CQelPLCharacterProperty : public CQelPLProperty
{
public:
    static unsigned int m_strVer;
    static std::string m_strCharacterDataPath;

    CQelPLCharacterProperty()
    {
        m_strClassName = "CQelPLCharacterProperty";
        m_vecLinkEffect.reserve(10);
    }
    CQelPLCharacterProperty(const CQelPLCharacterProperty&) = delete;
    CQelPLCharacterProperty& operator=(const CQelPLCharacterProperty&) = delete;
    ~CQelPLCharacterProperty() override;

    // Fills the property from the model script the node names (attribute
    // "NAME", under m_strCharacterDataPath); 0 when it cannot be read.
    int Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    int Save(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    void SaveSerialize(CQelSerializer& serializer) override;
    // False when the record is cut short, holds more than 90 bones or an unknown event kind.
    bool LoadSerialize(CQelSerializer& serializer) override;

    std::string m_strTexturePath;
    std::string m_strSoundPath;
    std::string m_strMeshFileName;
    std::string m_strMeshPath;
    std::vector<SEventLinkEffect*> m_vecLinkEffect;
    // Carried through the file unread.
    std::vector<std::array<std::uint8_t, 28>*> m_vecOpaqueRecord;
    CQelTypeAnimTable m_TypeAnimTable;
    STypeBoneData m_TypeBoneData;
    // The box around the animated model (the character's size comes from it)
    // and the status-window camera's placement.
    RwBBox m_bboxAnim{};
    RwV3d m_vUICameraPos{0.0f, 1.0f, 0.5f};
    RwV3d m_vUICameraLookAt{0.0f, 1.0f, 0.0f};
    float m_fWalkAnimSpeed = 1.0f;
    float m_fRunAnimSpeed = 1.0f;
    // Nearer than this the camera sees through the character; 0 lets the character derive one.
    float m_fAlphaDist = 0.0f;
};
