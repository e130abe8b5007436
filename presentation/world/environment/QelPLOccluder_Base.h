// CQelPLOccluder_Base: an occluder: its function flags (which askers it may
// hide, whether it is switched off or a portal), its plane type, and whether
// it was announced this frame.
#pragma once

#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLPlaced.h"

struct RwBBox;
struct RwSphere;

class CQelPLOccluder_Base : public CQelPLPlaced<CQelPLEntity>
{
public:
    // Function flags: switched off, the askers (sectors, objects, characters), and a portal.
    static constexpr unsigned int kFuncNotCreated = 0x1;
    static constexpr unsigned int kFuncSector = 0x2;
    static constexpr unsigned int kFuncObject = 0x4;
    static constexpr unsigned int kFuncCharacter = 0x8;
    static constexpr unsigned int kFuncPortal = 0x10;
    // Plane types.
    static constexpr unsigned int kOneSided = 0;
    static constexpr unsigned int kTwoSided = 1;
    static constexpr unsigned int kBillboard = 2;

    CQelPLOccluder_Base();

    int Update(float fElapsed) override;
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        (void)pProperty;
        return 1;
    }

    virtual void UpdateOneside() = 0;
    virtual void UpdateTwoside() = 0;
    virtual void UpdateBillboard() = 0;
    virtual unsigned int GetOccluderType() const = 0;
    virtual int OccluderTestSphere(const RwSphere* pSphere) const = 0;
    virtual int OccluderTestBox(const RwBBox* pBox) const = 0;
    // Worth using this frame: in view, beyond the near plane and seen from its front.
    virtual int VisibilityTest() const = 0;
    // Whether the last click's ray meets the occluder (a map editor's pick): the distance, and with a vertex
    // index asked for, the corner the ray passes close by.
    virtual int Pick(float* pDist, int* pVertexIndex) = 0;
    // Whether the segment crosses the quad reaching down through the ground.
    virtual int PVSTest(const RwV3d* pFrom, const RwV3d* pTo) const = 0;
    // Whether a trigger the occluder waits for lets it work.
    virtual int IsTriggerWorking() const { return 1; }

    int IsRunable() const { return m_bRunable; }
    int IsOccluderFuncFlag(unsigned int uiBits) const { return (m_uiFuncFlag & uiBits) != 0 ? 1 : 0; }
    // A loaded occluder hides every kind of asker.
    void SetOccluderFuncFlag(unsigned int uiFlags)
    {
        m_uiFuncFlag = uiFlags | kFuncSector | kFuncObject | kFuncCharacter;
    }
    void SetOccluderFuncFlag(unsigned int uiBits, int bOn)
    {
        m_uiFuncFlag = bOn ? m_uiFuncFlag | uiBits : m_uiFuncFlag & ~uiBits;
    }
    unsigned int GetOccluderFuncFlag() const { return m_uiFuncFlag; }
    void SetOccluderPlaneType(unsigned int uiType) { m_uiPlaneType = uiType; }
    unsigned int GetOccluderPlaneType() const { return m_uiPlaneType; }

protected:
    int m_bRunable = 0;
    unsigned int m_uiPlaneType = kOneSided;
    unsigned int m_uiFuncFlag = kFuncSector | kFuncObject;
};
