// The effect node of a crowd direction controller: an effect entity shown at the spot.
#pragma once

#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENode.h"

class CQelPLEntity;

class CQelSLCENodeEffect : public CQelSLCENode
{
public:
    CQelSLCENodeEffect() : CQelSLCENode(NODE_EFFECT) {}
    ~CQelSLCENodeEffect() override;

    void Create() override;
    void Destory() override;
    bool Load(CQelSerializer& in) override;
    void Save(CQelSerializer& out) const override;
    void SetPosition(const RwV3d& pos) override;

    const std::string& GetEffectName() const { return m_strEffectName; }
    CQelPLEntity* GetEntity() const { return m_pEntity; }

private:
    std::string m_strEffectName;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    CQelPLEntity* m_pEntity = nullptr; // owned through the scene manager
};
