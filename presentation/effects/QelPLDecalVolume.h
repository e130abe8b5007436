// CQelPLDecalVolume: a decal volume. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include <cstdint>
#include <string>

#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLPlaced.h"

// Keeps a decal volume's creation values and answers for them afterwards. Create takes the
// position, copies the whole parameter block and passes rotation and scale on to the placed base;
// the getters read that copy, so before Create, or after a Create with null, they give the
// struct's defaults. Render and Destroy do nothing here.
struct _SPLDecalVolumeCreateParam : public _SPLEntityCreateParam {
    std::string strTexture;
    RwV3d vRotate{0.0f, 0.0f, 0.0f};
    RwV3d vScale{1.0f, 1.0f, 1.0f};
    std::uint32_t uiColor = 0;
    float fAppendOffset = 0.0f;
    float fVisibleDistance = 0.0f;
    std::uint32_t uiDecalVolumeFlags = 0;
};

class CQelPLDecalVolume : public CQelPLPlaced<CQelPLEntity>
{
public:
    CQelPLDecalVolume()
    {
        m_uiClassType = PLENTITY_DECAL_VOLUME;
        m_uiLayer = 5;
        m_uiFlags = 0x0;
    }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        if (pParam == nullptr)
            return 1;
        SetPosition(pParam->pPos);
        // The cast is unchecked, so the caller must hand in a _SPLDecalVolumeCreateParam and not a
        // bare base struct.
        m_sParam = *static_cast<const _SPLDecalVolumeCreateParam*>(pParam);
        // The position was already taken above; the pointer is the caller's and may not outlive
        // the call, so the kept copy drops it.
        m_sParam.pPos = nullptr;
        SetRotate(m_sParam.vRotate.x, m_sParam.vRotate.y, m_sParam.vRotate.z);
        SetScaleVector(m_sParam.vScale);
        return 1;
    }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }
    const std::string& GetTextureName() const { return m_sParam.strTexture; }
    std::uint32_t GetColor() const { return m_sParam.uiColor; }
    float GetAppendOffset() const { return m_sParam.fAppendOffset; }
    float GetVisibleDistance() const { return m_sParam.fVisibleDistance; }
    std::uint32_t GetDecalVolumeFlags() const { return m_sParam.uiDecalVolumeFlags; }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    _SPLDecalVolumeCreateParam m_sParam;
};
