// CQelPLPlaced: the position, rotation and scale that a placed entity keeps
// for itself, so that a sector saver can write back what a loader set.
#pragma once

#include "engine/types/RwV3d.h"

template <class Base>
class CQelPLPlaced : public Base
{
public:
    void SetPosition(const RwV3d* pPos) override
    {
        if (pPos != nullptr)
            m_vPos = *pPos;
    }
    RwV3d GetPosition() override { return m_vPos; }
    const RwV3d& GetPlacedPosition() const { return m_vPos; }
    void SetRotate(float fX, float fY, float fZ) override { m_vRotate = RwV3d{fX, fY, fZ}; }
    const RwV3d* GetRotate() const override { return &m_vRotate; }
    void SetScale(float fScale) override { m_vScale = RwV3d{fScale, fScale, fScale}; }
    float GetScale() override { return m_vScale.x; }
    void SetScaleVector(const RwV3d& vScale) { m_vScale = vScale; }
    const RwV3d* GetScaleVector() const override { return &m_vScale; }

private:
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vRotate{0.0f, 0.0f, 0.0f};
    RwV3d m_vScale{1.0f, 1.0f, 1.0f};
};
