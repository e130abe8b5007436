// Places a presentation effect on an object's bone, at an offset from an
// object, or in the world; the effect outlives the node.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <string>

class CQelDTCinematicPLEffectNode : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicPLEffectNode, 10)
public:
    enum EKind : std::uint8_t { KIND_BONE, KIND_OFFSET, KIND_WORLD };

    void SetData(unsigned id, const char* effect, unsigned owner, const char* bone, float delay);
    void SetData(unsigned id, const char* effect, unsigned owner, RwV3d offset, float delay);
    void SetData(unsigned id, const char* effect, RwV3d position, float delay);
    void Enter() override;
    void Update(float time) override;

private:
    void CreatePLEffect() const;

    float m_fDelay = 0.0f;
    float m_fElapsed = 0.0f;
    std::uint32_t m_uiEffectId = 0xFFFFFFFF;
    std::uint8_t m_byKind = KIND_WORLD;
    std::uint32_t m_hOwner = 0xFFFFFFFF;
    RwV3d m_vWorldPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vOffset{0.0f, 0.0f, 0.0f};
    std::string m_strBone;
    std::string m_strEffect;
};
