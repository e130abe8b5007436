// The presentation layer's balloons over points of the world: owned, updated
// and drawn farthest first, at most 30 a frame.
#pragma once
#include <cstdint>
#include <list>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CQelPLBalloonGui;
namespace gui {
class CStaticBox;
}

class CQelPLBalloonManager : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kMaxDraw = 30;
    // One balloon to paint and its distance from the camera; the pointer is borrowed from
    // m_listBalloon.
    struct SDrawEntry {
        CQelPLBalloonGui* pBalloon;
        float fDistance;
    };

    static int CreateInstance();
    static void DeleteInstance();
    static CQelPLBalloonManager* GetInstance() { return m_pInstance; }
    static int Compare(const void* a, const void* b);

    ~CQelPLBalloonManager() override;
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void OnPaint();

    const std::list<CQelPLBalloonGui*>& GetBalloons() const { return m_listBalloon; }
    int GetDrawCount() const { return m_iDrawCount; }
    // The index must lie in 0 to GetDrawCount() - 1. It isn't checked, and entries past the count
    // may be null or left from an earlier frame.
    CQelPLBalloonGui* GetDrawn(int i) const { return m_aDraw[i].pBalloon; }

    static CQelPLBalloonManager* m_pInstance;
    // Passed to the layer's creation and deleted by DeleteInstance.
    static gui::CStaticBox* m_pTestText;

private:
    CQelPLBalloonManager() : CQelPLGui("PLBalloonManager") {}
    float DistanceFromCamera(CQelPLBalloonGui* balloon) const;

    gui::CSlot m_slotPaint;
    // Owns the balloons, in the order they were shown.
    std::list<CQelPLBalloonGui*> m_listBalloon;
    // Refilled by Update and read by OnPaint; valid only up to m_iDrawCount.
    SDrawEntry m_aDraw[kMaxDraw] = {};
    int m_iDrawCount = 0;
    // Type bits that may be drawn: one bit shared with the balloon's flags is enough.
    std::uint32_t m_uiVisibleMask = 0xFFFF;
    bool m_bLinked = false;
};
