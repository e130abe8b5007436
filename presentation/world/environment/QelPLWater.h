// CQelPLWater: the water of the terrain world: the animated textures of every
// water type, each sector's water quad, and the drawing of one quad for the
// world's water pipeline. The entity draws nothing in the scene's own pass.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/RwsEventHandler.h"
#include "presentation/core/QelPLEntity.h"

class CQelWorldSector;
struct RwFrame;
struct sSECTOR_WATER_ATTR;
struct RwTexture;
struct RxD3D9InstanceData;
struct RxD3D9ResEntryHeader;

// The running animation of one water type; owns its frames' textures.
struct sWATER {
    sWATER() = default;
    sWATER(const sWATER&) = delete;
    sWATER& operator=(const sWATER&) = delete;
    ~sWATER();
    // Steps the frame by the whole periods in the fraction of `fElapsed`.
    void Animate(float fElapsed);
    // The current frame's texture; null while it did not load.
    RwTexture* GetTexture() const;

    // A frame whose texture did not load stays null.
    std::vector<RwTexture*> vecTexture;
    // A second set beside the frames, all null; released with them.
    std::vector<RwTexture*> vecTexture2;
    unsigned int uiIndex = 0;
    int iFrameCount = 0;
    int iCurFrame = 0;
    float fFPS = 0.0f;
    float fTime = 0.0f;
};

class CQelPLWater : public CQelPLEntity, public RWS::CEventHandler
{
public:
    CQelPLWater();
    ~CQelPLWater() override;

    // Loads the textures of every water type of the property; 0 without a property.
    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override {}
    int Update(float fElapsed) override;
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override;
    void HandleEvents(RWS::CMsg&) override {}
    const CQelPLProperty* GetProperty() const { return m_pProperty; }
    // Draws one sector's quad for the water pipeline; 0 when it drew nothing.
    virtual int OnRender(CQelWorldSector* pSector, RxD3D9InstanceData* pInstance, RxD3D9ResEntryHeader* pHeader);

    // Gives the sector a water record made from the attributes, with a quad of one sector's size
    // at the water height; the depth map passes to the new record.
    int OnCreate(CQelWorldSector* pSector, sSECTOR_WATER_ATTR& sAttr);

    // The animation of a water type, or null.
    const sWATER* GetWater(unsigned int uiIndex) const;
    // The identity frame every water quad shares while a water entity lives; null before the first quad.
    static RwFrame* GetWaterFrame() { return m_pWaterFrame; }

private:
    static RwFrame* m_pWaterFrame;
    static int m_nWaterFrameRef;

    const CQelPLProperty* m_pProperty = nullptr;
    std::map<unsigned int, std::unique_ptr<sWATER>> m_mapWater;
};
